// The engine's strict reader of ZARNO.INI: every setting but the archive
// tools and ARCTEST must be there, and the first one missing ends the run.
#pragma once
#include <string_view>
#include "engine_settings.h"

// Fills engine().settings from INSTDIR\ZARNO.INI and derives the work
// paths. Returns only when every check passed; otherwise prints the
// reason and ends the run with 5.
void read_profile();

// The level of the first name (TWIT ... HIDDEN, in that order) that `text`
// begins with, letter case significant. false when none does.
bool find_level(std::string_view text, access_level& level);

// find_level, or the two "Config Error" lines and the end of the run with 5.
access_level level_from_name(std::string_view text);
