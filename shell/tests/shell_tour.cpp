// The run shell's windows on a real display: the main window with its
// pages, the preferences, the board selection, the alternative list, a run
// of the real engine shown in its terminal window with the result boxes,
// and the product information, each photographed and checked (see
// gui_tour.h).
#include <cstdlib>
#include <filesystem>

#include "gui_tour.h"
#include "os2base/modules.h"
#include "pm/testhooks.h"
#include "shell_fixture.h"
#include "shell_main.h"
#include "shell_state.h"
#include "shl_res.h"

int main(int argc, char** argv) {
  if (int code = tour::run_in_language(argc, argv); code >= 0) return code;
  tour::report report("znshell", argc, argv);
  shell_fixture fixture;
  if (!fixture.install()) return 2;
  // The real engine, its language library and the window holder.
  namespace fs = std::filesystem;
  for (const char* name : {"zarno", "znrun", "libznd_ad.so", "libos2base.so"})
    fs::copy_file(fs::path(os2::program_directory()) / name, fixture.instdir_file(name),
                  fs::copy_options::overwrite_existing);

  auto main = [] { return shell().main_dialog; };
  auto menu = [&](USHORT id) { WinPostMsg(main(), WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE)); };
  zpm::test::when_dialog(0, [&](HWND) {
    report.window(main(), "main");
    for (int page = 2; page <= 5; ++page) {
      zpm::test::turn_to_page(shell().notebook, zpm::test::nth_page_id(shell().notebook, page));
      report.window(main(), "page" + std::to_string(page));
    }
    zpm::test::when_dialog(SHL_DLG_SETTINGS, [&](HWND d) {
      report.window(d, "settings", main());
      zpm::test::press(WinWindowFromID(d, SHL_ST_SHOW));  // Show_Exec on for the run below
      zpm::test::press(WinWindowFromID(d, DID_OK));
    });
    menu(SHL_MN_CONFIGURE);
  });
  zpm::test::when_dialog(0, [&](HWND) {
    zpm::test::when_dialog(SHL_DLG_BOARDSEL, [&](HWND d) {
      report.window(d, "boards", main());
      zpm::test::when_dialog(zpm::test::message_box_id, [&, d](HWND box) {
        report.window(box, "cancel_box", d);
        zpm::test::press(WinWindowFromID(box, MBID_YES));
      });
      zpm::test::press(WinWindowFromID(d, DID_CANCEL));
    });
    menu(SHL_MN_BOARDS);
  });
  zpm::test::when_dialog(0, [&](HWND) {
    zpm::test::turn_to_page(shell().notebook, zpm::test::nth_page_id(shell().notebook, 2));
    zpm::test::press(WinWindowFromID(shell().pages[2], SHL_P2_ALT));
    zpm::test::when_dialog(SHL_DLG_ALTLIST, [&](HWND d) {
      zpm::test::type_text(WinWindowFromID(d, SHL_AL_NAME), "ALT.LST");
      zpm::test::type_text(WinWindowFromID(d, SHL_AL_TITLE), "Weekly");
      report.window(d, "altlist", main());
      zpm::test::press(WinWindowFromID(d, DID_OK));
    });
    // The result box comes while the engine's window still stands.
    zpm::test::when_dialog(zpm::test::message_box_id, [&](HWND box) {
      report.window(box, "result_box", main());
      report.screen("run");
      zpm::test::press(WinWindowFromID(box, MBID_OK));
    });
    zpm::test::when_dialog(zpm::test::message_box_id, [&](HWND box) {
      report.window(box, "close_window_box", main());
      zpm::test::press(WinWindowFromID(box, MBID_OK));
    });
    menu(SHL_MN_START);
  });
  zpm::test::when_dialog(0, [&](HWND) {
    zpm::test::when_dialog(SHL_DLG_PRODINFO, [&](HWND d) {
      report.window(d, "about", main());
      zpm::test::press(WinWindowFromID(d, DID_OK));
    });
    menu(SHL_MN_PRODINFO);
  });
  zpm::test::when_dialog(0, [&](HWND) {
    zpm::test::when_dialog(zpm::test::message_box_id, [&](HWND box) {
      report.window(box, "quit_box", main());
      zpm::test::press(WinWindowFromID(box, MBID_YES));
    });
    menu(SHL_MN_QUIT);
  });
  return report.finish(shell_main(), 1);
}
