// The editor on a real display (run under xvfb-run): mouse clicks reach
// the check box of the configuration dialog, which has no owner.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bbs_tree.h"
#include "editor_state.h"
#include "pm/testhooks.h"
#include "stp_res.h"
#include "znsetup_main.h"

int main() {
  zt::bbs_tree tree;
  if (!tree.write()) return 2;
  setenv("USER_INI", tree.user_ini_path().c_str(), 1);
  setenv("ZARNO_DRIVE_D", tree.root().c_str(), 1);

  std::vector<USHORT> states;
  zpm::test::when_dialog(0, [&](HWND) {
    // Registered before the press on Configure below, since that press brings up the dialog this
    // hook waits for.
    zpm::test::when_dialog(STP_DLG_SETTINGS, [&](HWND d) {
      states.push_back(WinQueryButtonCheckstate(d, STP_ST_SAVEPOS));
      // Two presses show both directions of the toggle.
      for (int i = 0; i < 2; ++i) {
        zpm::test::press(WinWindowFromID(d, STP_ST_SAVEPOS));
        zpm::test::pump();
        states.push_back(WinQueryButtonCheckstate(d, STP_ST_SAVEPOS));
      }
      // Cancel closes the dialog, so control returns to the main window's loop and the next hook
      // can end the editor.
      zpm::test::press(WinWindowFromID(d, DID_CANCEL));
    });
    zpm::test::press(WinWindowFromID(editor().main_window, STP_MAIN_CONFIGURE));
  });
  zpm::test::when_dialog(0, [&](HWND) { WinPostMsg(editor().main_window, WM_QUIT, MPVOID, MPVOID); });
  const int code = znsetup_main();
  std::printf("editor ended with %d; box states:", code);
  for (USHORT s : states) std::printf(" %u", s);
  std::printf("\n");
  // The box starts checked, so working clicks give 1, 0, 1; clicks that do not arrive would leave
  // 1, 1, 1. The editor's status 1 becomes the 0 that a passing program returns.
  return code == 1 && states == std::vector<USHORT>{1, 0, 1} ? 0 : 1;
}
