// The -L log "logfile.znd" in the current directory: one line for every
// directory entry the new-file scan of a worked area examines.
#pragma once
#include <string_view>

inline constexpr std::string_view file_log_name = "logfile.znd";

// Creates the file anew; false (and the log stays off) when it cannot be.
bool file_log_open();
bool file_log_on();
// Writes the (upper-case) name and a line end, flushed at once; nothing
// when the log is off.
void file_log_line(std::string_view name);
// Closes the log; harmless when it is off.
void file_log_close();
