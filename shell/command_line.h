// The engine's command line as the Start command builds it from the
// notebook's values, as the engine's arguments and as logged.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "shell_options.h"

// The engine as installed beside the shell.
constexpr const char* engine_program_name = "zarno";

struct engine_command_line {
  std::string program;             // INSTDIR\zarno, the first word
  std::vector<std::string> words;  // the engine's arguments, each one as it goes to the engine
  std::string options;             // the same words, each ending with one blank
  // The line as logged: the program word, a blank, the options.
  std::string text() const { return program + " " + options; }
};

// Builds the line. `profile` holds the profile's values of the ten toggles;
// `board_numbers` the numbers of the board table, in table order. A name
// or title with blanks stays one argument; an empty one is left out.
engine_command_line build_command_line(const shell_options& options, const toggle_values& profile,
                                       const std::vector<std::int16_t>& board_numbers,
                                       const std::string& instdir);

// Appends the four-line entry for `line` to ZNSHELL.LOG in the current
// directory; false when the log cannot be opened (the run goes on).
bool log_command_line(const std::string& line);
