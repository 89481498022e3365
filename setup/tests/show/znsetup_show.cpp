// Shows the editor's main window on a real display (run under xvfb-run),
// photographs it with its first page and with pages 7 and 11 turned up,
// and checks that each picture has the window's width and is not blank.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "bbs_tree.h"
#include "editor_state.h"
#include "pm/testhooks.h"
#include "znsetup_main.h"

namespace {

bool read_png(const std::string& path, int& w, int& h, std::size_t& colour_count) {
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
  bool rgb8 = png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB && png_get_bit_depth(png, info) == 8;
  std::set<unsigned> colours;
  if (rgb8) {
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
      png_read_row(png, row.data(), nullptr);
      for (int x = 0; x < w; ++x) colours.insert(row[x * 3] << 16 | row[x * 3 + 1] << 8 | row[x * 3 + 2]);
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  colour_count = colours.size();
  return rgb8;
}

ULONG page_id(HWND book, int number) {
  ULONG id = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_FIRST, 0)));
  for (int n = 1; n < number && id; ++n)
    id = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(id), MPFROM2SHORT(BKA_NEXT, 0)));
  return id;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: znsetup_show picture.png\n");
    return 2;
  }
  const std::string path = argv[1];
  const std::string stem = path.substr(0, path.size() - 4);
  zt::bbs_tree tree;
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
    shot &= zpm::test::screenshot(main, path);
    pictures.push_back(path);
    for (int page : {7, 11}) {
      zpm::test::turn_to_page(editor().notebook, page_id(editor().notebook, page));
      zpm::test::pump();
      std::string file = stem + "_page" + std::to_string(page) + ".png";
      shot &= zpm::test::screenshot(main, file);
      pictures.push_back(file);
    }
    WinPostMsg(main, WM_QUIT, MPVOID, MPVOID);
  });
  int code = znsetup_main();
  if (code != 1 || !shot || pictures.empty()) {
    std::fprintf(stderr, "editor ended with %d, pictures taken: %d\n", code, shot ? 1 : 0);
    return 1;
  }
  for (const std::string& file : pictures) {
    int w = 0, h = 0;
    std::size_t colours = 0;
    if (!read_png(file, w, h, colours)) {
      std::fprintf(stderr, "cannot read %s back\n", file.c_str());
      return 1;
    }
    std::printf("%s: %dx%d, %zu colours\n", file.c_str(), w, h, colours);
    if (w != width || h < 100 || colours < 8) return 1;
  }
  return 0;
}
