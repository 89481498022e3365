// The picture viewer, started on the current file without waiting.
#pragma once
#include <string>

#include "pm/os2pm.h"

// The command line for the command processor: the viewer command as the
// sysop configured it, then the file's real path as one quoted word.
std::string viewer_command_line(const std::string& viewer, const std::string& file);

// Starts the viewer on the file; runerr_msg when it cannot be started.
void start_viewer(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2, const std::string& file);
