// The run log named by VIRLOG: opened for appending at the start of a run,
// shared with other programs (no sharing restriction), lines end in CR LF.
#pragma once
#include <string>
#include <string_view>

// Opens the log for appending; false when it cannot be opened.
bool run_log_open(const std::string& path);
// Appends `text` ('\n' becomes CR LF) and flushes, so that a run that ends
// on a fatal error still leaves every line written so far.
void run_log_write(std::string_view text);
void run_log_close();
