// Directories outside the BBS (-P) whose files.bbs is kept in step too.
#pragma once
#include <string>

// Appends one directory to engine().extra_dirs, '/' turned into '\'.
void add_path(const std::string& path);

// Adds every directory listed in `file` (one a line, '#' comments); ends
// the run with 5 when the file cannot be opened.
void read_path_file(const std::string& file);

// Works every extra directory in the order given.
void work_paths();
