// Exports of the language libraries that the support module calls. They
// are looked up by name at run time: each program links its own language
// library, whose exports share names with those of stp_res, so a link-time
// reference from this shared code could land in the wrong library.
#pragma once
#include <string>

#include "pm/os2pm.h"

// set_about of the program's language library (pm_program().language);
// nothing when the library or the export is missing.
void language_set_about(HWND dialog, LONG pair);

// broken_cfg, incompat_cfg and bad_cfg of stp_res; empty texts when the
// library cannot be loaded.
std::string broken_cfg_text(bool strict);
std::string incompat_cfg_text(char found, char expected, bool strict);
std::string bad_cfg_text(const std::string& file, int line);
