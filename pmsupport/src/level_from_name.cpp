#include <array>
#include <cstdlib>

#include "pmsupport/load_cfg.h"

namespace {

struct level_name {
  std::string_view name;
  access_level level;
};

// Order matters: the first name the text begins with wins.
constexpr std::array<level_name, 12> level_names = {{
    {"TWIT", 0x10},   {"DISGRACE", 0x20}, {"LIMITED", 0x30},   {"NORMAL", 0x40},
    {"WORTHY", 0x50}, {"PRIVIL", 0x60},   {"FAVORED", 0x70},   {"EXTRA", 0x80},
    {"CLERK", 0x90},  {"ASSTSYSOP", 0xA0}, {"SYSOP", 0xB0},    {"HIDDEN", 0xC0},
}};

}  // namespace

std::optional<access_level> parse_level_name(std::string_view text) {
  for (const auto& entry : level_names)
    if (text.substr(0, entry.name.size()) == entry.name) return entry.level;
  return std::nullopt;
}

access_level level_from_name(std::string_view text) {
  if (const auto level = parse_level_name(text)) return *level;
  std::exit(5);
}
