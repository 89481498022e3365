// Shows the main window of a language library build in a real window (run
// under xvfb-run): the dialog, its menu, and its notebook filled with the
// page dialogs under the library's tab texts, as the program does. Writes
// a PNG and checks that it has the window's size and is not blank.
//
//   pmres_show_main MODULE DIALOG MENU|0 NOTEBOOK|0 picture.png [PAGE...]
#include <cstdio>
#include <cstdlib>
#include <string>
#include "pm/os2pm.h"
#include "pm/testhooks.h"

namespace {

LONG menu_bar_height(HWND frame) {
  // The layer draws a bar for the menu and for the system menu alike.
  if (!WinWindowFromID(frame, FID_MENU) && !WinWindowFromID(frame, FID_SYSMENU)) return 0;
  HPS ps = WinGetPS(frame);
  POINTL box[TXTBOX_COUNT];
  char m[] = "M";
  GpiQueryTextBox(ps, 1, m, TXTBOX_COUNT, box);
  WinReleasePS(ps);
  return box[TXTBOX_TOPRIGHT].y - box[TXTBOX_BOTTOMLEFT].y + 10;
}

ULONG number(const char* text) { return static_cast<ULONG>(std::strtoul(text, nullptr, 10)); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: pmres_show_main MODULE DIALOG MENU NOTEBOOK picture.png [PAGE...]\n");
    return 2;
  }
  HAB hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  if (!hmq) {
    std::fprintf(stderr, "no display to show the window on\n");
    return 2;
  }
  HMODULE module = 0;
  char failed[64] = "";
  if (DosLoadModule(failed, sizeof failed, argv[1], &module) != NO_ERROR) {
    std::fprintf(stderr, "cannot load %s\n", failed);
    return 2;
  }
  HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, nullptr, module, number(argv[2]), nullptr);
  if (!dlg) return 2;
  if (ULONG menu = number(argv[3])) {
    WinLoadMenu(dlg, module, menu);
    WinSendMsg(dlg, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), MPVOID);
  }
  if (ULONG notebook_id = number(argv[4])) {
    HWND notebook = WinWindowFromID(dlg, notebook_id);
    void* address = nullptr;
    DosQueryProcAddr(module, 0, "get_page_tab", &address);
    auto* get_page_tab = reinterpret_cast<PSZ (*)(LONG, PSZ)>(address);
    for (int i = 6; i < argc; ++i) {
      ULONG page = LONGFROMMR(WinSendMsg(notebook, BKM_INSERTPAGE, MPVOID,
                                         MPFROM2SHORT(BKA_MAJOR | BKA_AUTOPAGESIZE, BKA_LAST)));
      char tab[20] = "";
      if (get_page_tab) get_page_tab(i - 5, tab);
      WinSendMsg(notebook, BKM_SETTABTEXT, MPFROMLONG(page), MPFROMP(tab));
      HWND page_window = WinLoadDlg(notebook, notebook, WinDefDlgProc, module, number(argv[i]), nullptr);
      WinSendMsg(notebook, BKM_SETPAGEWINDOWHWND, MPFROMLONG(page), MPFROMHWND(page_window));
    }
  }
  WinSetWindowPos(dlg, 0, 20, 20, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  zpm::test::pump();

  std::string path = argv[5];
  if (!zpm::test::screenshot(dlg, path)) {
    std::fprintf(stderr, "no screenshot taken\n");
    return 1;
  }
  // Each further page turned to, for a look at its layout.
  if (ULONG notebook_id = number(argv[4])) {
    HWND notebook = WinWindowFromID(dlg, notebook_id);
    ULONG page = LONGFROMMR(WinSendMsg(notebook, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_FIRST, 0)));
    for (int n = 2; page != 0; ++n) {
      page = LONGFROMMR(WinSendMsg(notebook, BKM_QUERYPAGEID, MPFROMLONG(page), MPFROM2SHORT(BKA_NEXT, 0)));
      if (page == 0) break;
      zpm::test::turn_to_page(notebook, page);
      zpm::test::pump();
      zpm::test::screenshot(dlg, path.substr(0, path.size() - 4) + "_page" + std::to_string(n) + ".png");
    }
  }

  SWP swp;
  WinQueryWindowPos(dlg, &swp);
  LONG expected_h = swp.cy + menu_bar_height(dlg);
  auto shot = zpm::test::read_screenshot(path);
  if (!shot) {
    std::fprintf(stderr, "cannot read %s back\n", path.c_str());
    return 1;
  }
  std::printf("%s: %dx%d, %zu colours (window %dx%d)\n", path.c_str(), shot->width, shot->height,
              shot->colours, static_cast<int>(swp.cx), static_cast<int>(expected_h));
  bool ok = shot->width == swp.cx && shot->height == expected_h && shot->colours >= 8;
  WinDestroyWindow(dlg);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return ok ? 0 : 1;
}
