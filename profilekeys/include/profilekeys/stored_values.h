// The byte forms of the values in ZARNO.INI, so that every writer stores
// and every reader takes them back alike.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace profile_keys {

// A number or mask: four bytes, least significant first.
std::string number_bytes(std::uint32_t value);

// The number in the first four bytes; missing bytes count as zero.
std::uint32_t stored_number(std::string_view bytes);

// A text as a reader whose buffer holds `buffer` bytes sees it: up to the
// first NUL, and one byte short of the buffer at most, since the buffer
// must also hold the NUL.
std::string stored_text(std::string_view bytes, std::size_t buffer);

}  // namespace profile_keys
