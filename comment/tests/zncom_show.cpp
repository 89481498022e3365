// Starts the comment editor in a real window (run under xvfb-run) on a
// picture with a comment, photographs its main window to the PNG named on
// the command line and checks that the picture has the window's width and
// is not blank.
#include <cstdio>
#include <string>

#include "jpeg_fixture.h"
#include "pm/testhooks.h"
#include "zncom_install.h"
#include "zncom_main.h"
#include "zncom_values.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zncom_show picture.png\n");
    return 2;
  }
  const std::string png_path = argv[1];
  zt::temp_dir dir;
  if (!install_comment_editor(dir)) return 2;
  const std::string picture = dir / "sunset.jpg";
  zt::write_bytes(picture, jpeg_fixture::picture(
                               "CREATOR: ZNCom 3.50\r\nSunset over the harbour\r\nTaken from the pier"));

  bool shot = false;
  SWP swp{};
  zpm::test::when_dialog(0, [&](HWND) {
    const HWND main = zncom().main_dialog;
    WinSetWindowPos(main, NULLHANDLE, 40, 40, 0, 0, SWP_MOVE);
    zpm::test::pump();
    WinQueryWindowPos(main, &swp);
    shot = zpm::test::screenshot(main, png_path);
    // The product-information box too, for a look at the bitmap and credits.
    const std::string about_path = png_path.substr(0, png_path.size() - 4) + "_about.png";
    zpm::test::when_dialog(300, [about_path](HWND about) {
      zpm::test::screenshot(about, about_path);
      zpm::test::click(about, DID_OK);
    });
    WinPostMsg(main, WM_COMMAND, MPFROMSHORT(108), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  });
  zpm::test::when_dialog(0, [&](HWND) { WinPostMsg(zncom().main_dialog, WM_QUIT, MPVOID, MPVOID); });
  char* args[] = {argv[0], const_cast<char*>(picture.c_str()), nullptr};
  const int code = zncom_main(2, args);
  if (code != 1 || !shot) {
    std::fprintf(stderr, "zncom ended with %d, picture taken: %d\n", code, shot);
    return 1;
  }
  const auto read_back = zpm::test::read_screenshot(png_path);
  if (!read_back) {
    std::fprintf(stderr, "cannot read %s back\n", png_path.c_str());
    return 1;
  }
  std::printf("%s: %dx%d, %zu colours (window %dx%d)\n", png_path.c_str(), read_back->width,
              read_back->height, read_back->colours, static_cast<int>(swp.cx), static_cast<int>(swp.cy));
  return read_back->width == swp.cx && read_back->height >= swp.cy && read_back->colours >= 8 ? 0 : 1;
}
