// Shows the editor's main window on a real display (run under xvfb-run),
// photographs it with its first page and with pages 7 and 11 turned up,
// and checks that each picture has the window's width and is not blank.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bbs_tree.h"
#include "editor_state.h"
#include "pm/testhooks.h"
#include "znsetup_main.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: znsetup_show picture.png\n");
    return 2;
  }
  const std::string path = argv[1];
  // Drops the four characters of ".png": "out.png" gives the stem "out", and page 7 is saved as
  // "out_page7.png".
  const std::string stem = path.substr(0, path.size() - 4);
  zt::bbs_tree tree;
  // Set before write(), which puts the settings on disk for the editor to read.
  tree.settings.mask("SPECFLAG", 0x80000001u);
  if (!tree.write()) return 2;
  setenv("USER_INI", tree.user_ini_path().c_str(), 1);
  setenv("ZARNO_DRIVE_D", tree.root().c_str(), 1);

  std::vector<std::string> pictures;
  LONG width = 0;
  bool shot = true;
  zpm::test::when_dialog(0, [&](HWND) {
    HWND main = editor().main_window;
    zpm::test::pump();
    SWP swp;
    WinQueryWindowPos(main, &swp);
    width = swp.cx;
    // The &= keeps an earlier failure, so one missing picture fails the run even if later ones
    // succeed.
    shot &= zpm::test::screenshot(main, path);
    pictures.push_back(path);
    for (int page : {7, 11}) {
      zpm::test::turn_to_page(editor().notebook, zpm::test::nth_page_id(editor().notebook, page));
      // Lets the turned page be painted before it is photographed.
      zpm::test::pump();
      std::string file = stem + "_page" + std::to_string(page) + ".png";
      shot &= zpm::test::screenshot(main, file);
      pictures.push_back(file);
    }
    WinPostMsg(main, WM_QUIT, MPVOID, MPVOID);
  });
  int code = znsetup_main();
  // The empty list catches a hook that never ran; shot starts as true and would not show it.
  if (code != 1 || !shot || pictures.empty()) {
    std::fprintf(stderr, "editor ended with %d, pictures taken: %d\n", code, shot ? 1 : 0);
    return 1;
  }
  for (const std::string& file : pictures) {
    auto shot = zpm::test::read_screenshot(file);
    if (!shot) {
      std::fprintf(stderr, "cannot read %s back\n", file.c_str());
      return 1;
    }
    std::printf("%s: %dx%d, %zu colours\n", file.c_str(), shot->width, shot->height, shot->colours);
    // The width must equal the one measured in the running editor. A blank picture has a single
    // colour and fails the limit of 8.
    if (shot->width != width || shot->height < 100 || shot->colours < 8) return 1;
  }
  return 0;
}
