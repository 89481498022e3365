// Shows the installer's first dialog (the language choice) in a real
// window (run under xvfb-run), photographs it to the PNG named on the
// command line and checks that the picture is the window's size and not
// blank. The settings dialog is photographed beside it for a look.
#include <png.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "install_dialogs.h"
#include "install_ids.h"
#include "pm/testhooks.h"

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
  std::vector<unsigned char> row(png_get_rowbytes(png, info));
  std::set<unsigned> seen;
  for (int y = 0; y < h; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (std::size_t x = 0; x + 2 < row.size(); x += 3) seen.insert(row[x] << 16 | row[x + 1] << 8 | row[x + 2]);
  }
  colours = seen.size();
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return true;
}

HWND show(PFNWP proc, USHORT id) {
  HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, proc, 0, id, nullptr);
  WinSetWindowPos(dlg, 0, 40, 40, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  zpm::test::pump();
  return dlg;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zninst_show picture.png\n");
    return 2;
  }
  zpm_set_program_resources(installer_resources);
  HAB hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  if (!hmq) {
    std::fprintf(stderr, "no display to show the installer on\n");
    return 2;
  }
  std::string path = argv[1];
  HWND language = show(language_dlg_proc, ZI_DLG_LANGUAGE);
  if (!language || !zpm::test::screenshot(language, path)) {
    std::fprintf(stderr, "no screenshot of the language dialog\n");
    return 1;
  }
  SWP swp;
  WinQueryWindowPos(language, &swp);
  WinDestroyWindow(language);
  for (USHORT id : {ZI_DLG_SETTINGS_ENG, ZI_DLG_SETTINGS_DEU, ZI_DLG_PROGRESS_DEU}) {
    HWND dlg = show(id == ZI_DLG_PROGRESS_DEU ? progress_dlg_proc : install_settings_dlg_proc, id);
    zpm::test::screenshot(dlg, path.substr(0, path.size() - 4) + "_" + std::to_string(id) + ".png");
    WinDestroyWindow(dlg);
  }
  int w = 0, h = 0;
  std::size_t colours = 0;
  if (!png_size_and_colours(path, w, h, colours)) return 1;
  std::printf("%s: %dx%d, %zu colours (window %dx%d)\n", path.c_str(), w, h, colours,
              static_cast<int>(swp.cx), static_cast<int>(swp.cy));
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return w == swp.cx && h >= swp.cy && colours >= 4 ? 0 : 1;
}
