// Shows the shell's main window in a real window (run under xvfb-run),
// photographs it to the PNG named on the command line and checks that the
// picture is the window's size and not blank.
#include <png.h>

#include <cstdio>
#include <set>

#include "notebook_values.h"
#include "pm/testhooks.h"
#include "shell_fixture.h"
#include "shell_state.h"

namespace {

bool png_size_and_colours(const std::string& path, int& w, int& h, std::size_t& colours) {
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
  png_set_strip_alpha(png);
  std::vector<unsigned char> row(png_get_rowbytes(png, info));
  std::set<unsigned> seen;
  for (int y = 0; y < h; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (int x = 0; x + 2 < static_cast<int>(row.size()); x += 3)
      seen.insert(row[x] << 16 | row[x + 1] << 8 | row[x + 2]);
  }
  colours = seen.size();
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return true;
}

}  // namespace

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
    HWND nb = shell().notebook;
    ULONG id = LONGFROMMR(WinSendMsg(nb, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_FIRST, 0)));
    for (int i = 1; i < page; ++i)
      id = LONGFROMMR(WinSendMsg(nb, BKM_QUERYPAGEID, MPFROMLONG(id), MPFROM2SHORT(BKA_NEXT, 0)));
    zpm::test::turn_to_page(nb, id);
    zpm::test::pump();
    zpm::test::screenshot(dlg, path.substr(0, path.size() - 4) + "_page" + std::to_string(page) + ".png");
  }
  SWP swp;
  WinQueryWindowPos(dlg, &swp);
  int w = 0, h = 0;
  std::size_t colours = 0;
  if (!png_size_and_colours(path, w, h, colours)) return 1;
  std::printf("%s: %dx%d, %zu colours (window %dx%d)\n", path.c_str(), w, h, colours,
              static_cast<int>(swp.cx), static_cast<int>(swp.cy));
  bool ok = w == swp.cx && h >= swp.cy && colours >= 8;
  WinDestroyWindow(dlg);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return ok ? 0 : 1;
}
