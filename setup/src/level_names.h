// Names of the BBS access levels, the inverse of level_from_name.
#pragma once
#include <array>
#include <string>

#include "engine_settings.h"
#include "profilekeys/access_levels.h"

// The twelve names in ascending level order, as the level list shows them.
using profile_keys::level_names;

// Writes the name of the level into out (at least 10 bytes), or an empty
// text when the value is not one of the twelve levels.
void level_to_name(access_level level, char* out);
std::string level_name(access_level level);
