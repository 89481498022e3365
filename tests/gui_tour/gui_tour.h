// A walk through the windows of one GUI program on a real display (run
// under xvfb-run), in English or in German: each window is photographed
// into the build tree, and checked for texts the display cuts and for its
// place (on the screen, centred on the window it belongs to).
#pragma once
#include <string>
#include <vector>

#include "pm/os2pm.h"

namespace tour {

// The tour's arguments: LANGUAGE (eng or deu) and the directory for the
// pictures. For deu, unless this process already runs from a German
// installation: copies this program with the package's German builds
// under the module names into a temporary directory, runs the copy there
// and returns its exit status. -1: go on in this process.
int run_in_language(int argc, char** argv);

class report {
 public:
  // program names the pictures: <dir>/<program>_<language>_<name>.png.
  report(std::string program, int argc, char** argv);

  // Photographs the window and checks it: on the screen, its texts whole,
  // and when it belongs to a window, centred on that window as far as the
  // screen allows.
  void window(HWND window, const std::string& name, HWND belongs_to = 0);
  // Checks the texts of a window without a picture (e.g. a notebook page
  // turned up while the picture shows another).
  void texts(HWND window, const std::string& name);
  void fault(const std::string& what);
  // The whole screen, for windows of other programs (a terminal).
  void screen(const std::string& name);
  bool german() const { return language_ == "deu"; }

  // Prints the pictures and faults; 0 when there is no fault.
  int finish(int program_exit, int expected_exit);

 private:
  // <dir>/<program>_<language>_<name>.png
  std::string picture_path(const std::string& name) const;

  std::string program_, language_, dir_;
  std::vector<std::string> pictures_, faults_;
};

}  // namespace tour
