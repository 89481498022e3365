// The engine's command line: single-letter options in the manner of POSIX
// getopt, taking effect one by one in command-line order.
#pragma once
#include <istream>
#include <string>
#include <vector>
#include "engine_state.h"

// How the command line lets the run go on. Everything but `run` ends the
// run at once; run control does the ending so that the parser can be
// tried on its own.
enum class options_outcome {
  run,            // every option parsed
  end_ok,         // -h: the help was printed (exit 0)
  end_failed,     // -?, an unknown letter, a missing or bad argument, no
                  // answer to the list-name prompt (exit 5)
  write_lastrun,  // -U: LASTRUN := run_start, lrun_msg, exit 0
};

// Parses `args` (the words after the program name) into state.options and
// the toggles of state.settings; -F and -n use state.last_run and
// state.run_start. The -A prompts read their answers from `input`.
options_outcome parse_options(const std::vector<std::string>& args, engine_state& state,
                              std::istream& input);

// The value of a number argument: the leading decimal digits, saturated at
// the largest int32. false when the text does not begin with a digit.
bool option_number(const std::string& text, std::int32_t& value);
// The same for an area number (-b, -i), which may also be negative: a '-'
// before the digits, saturated at the smallest int32.
bool area_number(const std::string& text, std::int32_t& value);

// Longest list name and title the options record keeps.
constexpr std::size_t max_alt_name_length = 1999;
constexpr std::size_t max_alt_title_length = 39;
