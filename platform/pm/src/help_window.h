// The window in which a help instance shows a panel's text, or its
// contents or index as a list of panel titles that opens a panel.
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "model.h"

namespace zpm {

struct help_view {
  std::string title;                               // the window's title
  std::string text;                                // a panel's text
  std::vector<std::pair<USHORT, std::string>> entries;  // or: panel id, title
};

// Opens the window for the help instance in front of the window that asked
// (0: none); a double click or Enter on an entry, and the window's Contents
// and Index buttons, are posted to the instance as HM_DISPLAY_HELP,
// HM_HELP_CONTENTS and HM_HELP_INDEX. Returns the window.
HWND open_help_window(HWND instance, const help_view& view, HWND in_front_of);

}  // namespace zpm
