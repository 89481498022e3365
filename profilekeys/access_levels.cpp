/*
 * Converts level bytes to names and back by position in level_names.
 */
#include "profilekeys/access_levels.h"

namespace profile_keys {

namespace {
constexpr unsigned level_step = 0x10;
}  // namespace

std::optional<std::uint8_t> level_of_name(std::string_view text) {
  for (std::size_t i = 0; i < level_names.size(); ++i)
    if (text.starts_with(level_names[i])) return static_cast<std::uint8_t>((i + 1) * level_step);
  return std::nullopt;
}

std::string_view name_of_level(std::uint8_t level) {
  // Rejects whatever would index outside the array or between names: 0x45 leaves remainder 5,
  // while 0x40 passes and gives index 3.
  if (level % level_step != 0 || level < level_step || level > level_names.size() * level_step)
    return {};
  return level_names[level / level_step - 1];
}

}  // namespace profile_keys
