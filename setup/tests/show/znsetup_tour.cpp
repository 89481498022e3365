// The editor's windows on a real display: the main window with every page,
// the configuration dialog, the flag selection, the product information
// and the quit box, each photographed and checked (see gui_tour.h).
#include <cstdlib>

#include "bbs_tree.h"
#include "editor_state.h"
#include "gui_tour.h"
#include "pm/testhooks.h"
#include "stp_res.h"
#include "znsetup_main.h"

namespace {

// The command that, sent as WM_SYSCOMMAND, brings up the product information dialog.
constexpr USHORT sysmenu_about = 10002;

}  // namespace

int main(int argc, char** argv) {
  // Zero or more is a finished result to exit with; a negative value means this process carries on
  // with the tour itself.
  if (int code = tour::run_in_language(argc, argv); code >= 0) return code;
  tour::report report("znsetup", argc, argv);
  zt::bbs_tree tree;
  if (!tree.write()) return 2;
  setenv("USER_INI", tree.user_ini_path().c_str(), 1);
  setenv("ZARNO_DRIVE_D", tree.root().c_str(), 1);

  // A function rather than a stored handle, because the window is created only inside
  // znsetup_main, after the hooks are registered.
  auto main = [] { return editor().main_window; };
  zpm::test::when_dialog(0, [&](HWND) {
    report.window(main(), "main");
    // Starts at 2 because the first page was already recorded with the main window.
    for (int page = 2; page <= page_count; ++page) {
      zpm::test::turn_to_page(editor().notebook, zpm::test::nth_page_id(editor().notebook, page));
      zpm::test::pump();
      if (page == 5 || page == 7 || page == 11) report.window(main(), "page" + std::to_string(page));
      else report.texts(main(), "page" + std::to_string(page));
    }
    // Each dialog's hook is set before the action that opens it, and each hook closes its dialog
    // so that the tour can go on.
    zpm::test::when_dialog(STP_DLG_SETTINGS, [&](HWND d) {
      report.window(d, "configuration", main());
      zpm::test::press(WinWindowFromID(d, DID_CANCEL));
    });
    zpm::test::press(WinWindowFromID(main(), STP_MAIN_CONFIGURE));
  });
  zpm::test::when_dialog(0, [&](HWND) {
    zpm::test::turn_to_page(editor().notebook, zpm::test::nth_page_id(editor().notebook, 5));
    zpm::test::when_dialog(STP_DLG_FLAGS, [&](HWND d) {
      report.window(d, "flags", main());
      zpm::test::press(WinWindowFromID(d, DID_CANCEL));
    });
    zpm::test::press(WinWindowFromID(editor().pages[5], STP_ID_CHOOSE));
  });
  zpm::test::when_dialog(0, [&](HWND) {
    zpm::test::when_dialog(STP_DLG_PRODINFO, [&](HWND d) {
      report.window(d, "about", main());
      zpm::test::press(WinWindowFromID(d, DID_OK));
    });
    // Posted in the form a system menu choice has: the command id first, then the menu as its
    // source and FALSE for not chosen by mouse.
    WinPostMsg(main(), WM_SYSCOMMAND, MPFROMSHORT(sysmenu_about), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  });
  zpm::test::when_dialog(0, [&](HWND) {
    // Maximised, the window with its menu and title bar fills the screen
    // and no more; restored, it comes back whole.
    for (ULONG how : {SWP_MAXIMIZE, SWP_RESTORE}) {
      // The zeros for position and size are ignored, since neither flag is combined with SWP_MOVE
      // or SWP_SIZE.
      WinSetWindowPos(main(), NULLHANDLE, 0, 0, 0, 0, how);
      zpm::test::pump();
      const auto area = zpm::test::shown_area(main());
      const char* state = how == SWP_MAXIMIZE ? "maximised" : "restored";
      // Edges may touch the screen's border but not pass it: on a screen 1024 wide, x 0 with width
      // 1024 is accepted, while x 10 with width 1020 ends at 1030 and is a fault.
      if (!area) report.fault(std::string(state) + ": not shown");
      else if (area->y < 0 || area->x < 0 || area->y + area->height > WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) ||
               area->x + area->width > WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN))
        report.fault(std::string(state) + ": off the screen at " + std::to_string(area->x) + "," +
                     std::to_string(area->y) + " " + std::to_string(area->width) + "x" + std::to_string(area->height));
    }
    zpm::test::when_dialog(zpm::test::message_box_id, [&](HWND box) {
      report.window(box, "quit_box", main());
      // Yes confirms the quit, which ends the message loop and lets znsetup_main return.
      zpm::test::press(WinWindowFromID(box, MBID_YES));
    });
    zpm::test::press(WinWindowFromID(main(), STP_MAIN_QUIT));
  });
  // The argument is evaluated first, so the whole tour has run and filled the report before finish
  // is entered; 1 is the editor's normal status.
  return report.finish(znsetup_main(), 1);
}
