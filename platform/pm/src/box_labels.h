// The labels of the layer's own message boxes and file dialog, code page
// 850: English until the program's language library sets them
// (zpm_set_box_labels).
#pragma once
#include <string>

namespace zpm {

struct box_labels {
  std::string ok = "OK", cancel = "Cancel", yes = "Yes", no = "No", retry = "Retry", abort = "Abort",
              ignore = "Ignore", enter = "Enter", help = "Help", file_name = "File name:",
              directories = "Directories:", files = "Files:", contents = "Contents", index = "Index";
};
box_labels& current_box_labels();

}  // namespace zpm
