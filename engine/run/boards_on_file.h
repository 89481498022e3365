// The areas of SYSFILE.DAT as the checks before a run need them, read
// without ending the run: read_boards ends it later, with its message,
// when the file cannot be read.
#pragma once
#include <vector>
#include "board_entry.h"
#include "engine_settings.h"

// Every area of settings.sysfile_path; none when it cannot be read.
std::vector<board_entry> boards_on_file(const engine_settings& s);
