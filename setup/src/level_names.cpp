#include "level_names.h"

void level_to_name(access_level level, char* out) {
  const std::string_view name = profile_keys::name_of_level(level);
  out[name.copy(out, name.size())] = '\0';
}

std::string level_name(access_level level) {
  return std::string(profile_keys::name_of_level(level));
}
