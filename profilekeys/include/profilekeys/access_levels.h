// The BBS access levels as IG-LEVEL names them. The engine, the PM
// programs, the converter and the configuration editor all take the names
// from here, so that what one writes the others read back alike.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace profile_keys {

// The twelve names in ascending level order: TWIT is 0x10, each next one
// 0x10 higher, HIDDEN 0xC0. Order matters when reading: the first name a
// text begins with wins.
inline constexpr std::array<const char*, 12> level_names = {
    "TWIT",   "DISGRACE", "LIMITED", "NORMAL",    "WORTHY", "PRIVIL",
    "FAVORED", "EXTRA",   "CLERK",   "ASSTSYSOP", "SYSOP",  "HIDDEN"};

// The level of the first name `text` begins with, letter case significant;
// nothing when it begins with none.
std::optional<std::uint8_t> level_of_name(std::string_view text);

// The name of `level`; empty when the value is not one of the twelve.
std::string_view name_of_level(std::uint8_t level);

}  // namespace profile_keys
