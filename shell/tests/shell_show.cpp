// Shows the shell's main window in a real window (run under xvfb-run),
// photographs it to the PNG named on the command line and checks that the
// picture is the window's size and not blank.
#include <cstdio>
#include <string>

#include "notebook_values.h"
#include "pm/testhooks.h"
#include "shell_fixture.h"
#include "shell_state.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: znshell_show picture.png\n");
    return 2;
  }
  shell_fixture fixture;
  if (!fixture.install()) return 2;
  HAB hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  if (!hmq) {
    std::fprintf(stderr, "no display to show the shell on\n");
    return 2;
  }
  HWND dlg = fixture.open_main(hab);
  if (!dlg) {
    std::fprintf(stderr, "the main dialog did not open\n");
    return 1;
  }
  WinSetWindowPos(dlg, 0, 40, 40, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  zpm::test::pump();
  std::string path = argv[1];
  if (!zpm::test::screenshot(dlg, path)) {
    std::fprintf(stderr, "no screenshot taken\n");
    return 1;
  }
  // Each further page, for a look at every page of the book.
  for (int page = 2; page <= 5; ++page) {
    zpm::test::turn_to_page(shell().notebook, zpm::test::nth_page_id(shell().notebook, page));
    zpm::test::pump();
    zpm::test::screenshot(dlg, path.substr(0, path.size() - 4) + "_page" + std::to_string(page) + ".png");
  }
  SWP swp;
  WinQueryWindowPos(dlg, &swp);
  auto shot = zpm::test::read_screenshot(path);
  if (!shot) return 1;
  std::printf("%s: %dx%d, %zu colours (window %dx%d)\n", path.c_str(), shot->width, shot->height,
              shot->colours, static_cast<int>(swp.cx), static_cast<int>(swp.cy));
  bool ok = shot->width == swp.cx && shot->height >= swp.cy && shot->colours >= 8;
  WinDestroyWindow(dlg);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return ok ? 0 : 1;
}
