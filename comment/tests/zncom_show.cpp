// Starts the comment editor in a real window (run under xvfb-run) on a
// picture with a comment, photographs its main window to the PNG named on
// the command line and checks that the picture has the window's width and
// is not blank.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "jpeg_fixture.h"
#include "pm/testhooks.h"
#include "settings_profile.h"
#include "temp_dir.h"
#include "zncom_main.h"
#include "zncom_values.h"

namespace {

bool read_png(const std::string& path, int& w, int& h, std::set<unsigned>& colours) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  w = static_cast<int>(png_get_image_width(png, info));
  h = static_cast<int>(png_get_image_height(png, info));
  const bool rgb8 = png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB && png_get_bit_depth(png, info) == 8;
  if (rgb8) {
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
      png_read_row(png, row.data(), nullptr);
      for (int x = 0; x < w; ++x) colours.insert(row[x * 3] << 16 | row[x * 3 + 1] << 8 | row[x * 3 + 2]);
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return rgb8;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zncom_show picture.png\n");
    return 2;
  }
  const std::string png_path = argv[1];
  zt::temp_dir dir;
  zt::make_dirs(dir / "inst");
  zt::make_dirs(dir / "tmp");
  setenv("USER_INI", (dir / "user.ini").c_str(), 1);
  setenv("TMP", (dir / "tmp").c_str(), 1);
  zt::write_user_profile(dir / "user.ini", dir / "inst");
  zt::complete_settings("C:").write(dir / "inst/zarno.ini");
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
  int w = 0, h = 0;
  std::set<unsigned> colours;
  if (!read_png(png_path, w, h, colours)) {
    std::fprintf(stderr, "cannot read %s back\n", png_path.c_str());
    return 1;
  }
  std::printf("%s: %dx%d, %zu colours (window %dx%d)\n", png_path.c_str(), w, h, colours.size(),
              static_cast<int>(swp.cx), static_cast<int>(swp.cy));
  return w == swp.cx && h >= swp.cy && colours.size() >= 8 ? 0 : 1;
}
