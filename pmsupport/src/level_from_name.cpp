/*
 * Turns a level's text into its access_level, with an empty optional or the end of the process
 * when nothing matches.
 */
#include <cstdlib>

#include "pmsupport/load_cfg.h"
#include "profilekeys/access_levels.h"

std::optional<access_level> parse_level_name(std::string_view text) {
  return profile_keys::level_of_name(text);
}

access_level level_from_name(std::string_view text) {
  if (const auto level = parse_level_name(text)) return *level;
  std::exit(5);
}
