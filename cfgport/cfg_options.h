// The converter's command line: cfgport [-l|-a].
#pragma once
#include <string>
#include <vector>

struct cfg_choice {
  bool convert_rundate = false;  // zarno.run -> LASTRUN
  bool convert_config = true;    // zarno.cfg -> the setting keys
  bool show_help = false;        // an option it does not know: help, exit 0
  char unknown_letter = 0;       // the letter that asked for the help
};

// Parses the words after the program name like getopt: options end at the
// first word that is not one (or at "--"); the last of -l and -a decides.
// An unknown letter stops the parse with show_help set.
cfg_choice parse_cfg_options(const std::vector<std::string>& args);
