// The PM programs' reader of the settings profile ZARNO.INI.
#pragma once
#include <optional>
#include <string_view>

#include "pmsupport/pm_program.h"

// Reads every setting key into pm_program().settings. strict 1: the first
// missing mandatory key, a missing or too old VERSION shows cfg_fatal and
// gives 0 (the caller then ends with exit code 5). strict 0: missing keys
// take their defaults; a missing VERSION shows an "Error" box and gives 0
// with the later keys unread, a too old one a "Warning" box and reading
// goes on. 1 when the whole profile was read. An IG-LEVEL that names no
// level (an empty one too) ends the program with exit code 5.
int load_cfg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, int strict);

// The level whose name the text begins with (case-sensitive), or nothing.
std::optional<access_level> parse_level_name(std::string_view text);

// parse_level_name, or the end of the program with exit code 5 and no
// message when the text names no level.
access_level level_from_name(std::string_view text);
