#include "level_names.h"

#include <cstring>

const std::array<const char*, 12> level_names = {"TWIT",   "DISGRACE", "LIMITED", "NORMAL",
                                                 "WORTHY", "PRIVIL",   "FAVORED", "EXTRA",
                                                 "CLERK",  "ASSTSYSOP", "SYSOP",  "HIDDEN"};

void level_to_name(access_level level, char* out) {
  out[0] = '\0';
  // The levels are 0x10 apart, from TWIT 0x10 to HIDDEN 0xC0.
  if (level % 0x10 != 0 || level < 0x10 || level > 0xC0) return;
  std::strcpy(out, level_names[level / 0x10 - 1]);
}

std::string level_name(access_level level) {
  char name[16];
  level_to_name(level, name);
  return name;
}
