// Help libraries in a text format of our own (code page 850):
//
//   # a comment line
//   :title ZNShell help
//   :panel 100 Main window
//   Any lines of text, shown as they stand,
//   up to the next :panel line.
//
// A panel is named by its number; the title line is optional.
#pragma once
#include <map>
#include <string>
#include "pm/pmtypes.h"

namespace zpm {

struct help_panel {
  std::string title, text;
};

struct help_library {
  std::string title;
  std::map<USHORT, help_panel> panels;
};

// Reads the library; false when the file cannot be read or holds no panel.
bool read_help_library(const std::string& linux_path, help_library& out);

// Linux path of a help library named as on OS/2 ("ZNCOM.HLP"), looked up
// case-insensitively beside the program, in the current directory and in
// the directories of $HELP; "" when it is nowhere.
std::string find_help_library(const std::string& name);

}  // namespace zpm
