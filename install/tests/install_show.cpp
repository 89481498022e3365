// Shows the installer's first dialog (the language choice) in a real
// window (run under xvfb-run), photographs it to the PNG named on the
// command line and checks that the picture is the window's size and not
// blank. The settings dialog is photographed beside it for a look.
#include <cstdio>
#include <string>

#include "install_dialogs.h"
#include "install_ids.h"
#include "pm/testhooks.h"

namespace {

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
  auto shot = zpm::test::read_screenshot(path);
  if (!shot) return 1;
  std::printf("%s: %dx%d, %zu colours (window %dx%d)\n", path.c_str(), shot->width, shot->height,
              shot->colours, static_cast<int>(swp.cx), static_cast<int>(swp.cy));
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return shot->width == swp.cx && shot->height >= swp.cy && shot->colours >= 4 ? 0 : 1;
}
