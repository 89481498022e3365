// Shows the fixture dialog in a real window (run under xvfb-run), fills
// it, photographs it to the PNG named on the command line and checks that
// the picture has the window's size and is not blank.
#include <cstdio>
#include <string>
#include "fixture_dialog.h"
#include "pm/testhooks.h"

namespace {

// Measures a capital M in the window's own font. The text box corners come back in presentation
// manager coordinates, where y grows upwards, so top minus bottom is positive. main uses the
// result to work out the height of the menu bar.
LONG text_height(HWND hwnd) {
  HPS ps = WinGetPS(hwnd);
  POINTL box[TXTBOX_COUNT];
  char m[] = "M";
  GpiQueryTextBox(ps, 1, m, TXTBOX_COUNT, box);
  WinReleasePS(ps);
  return box[TXTBOX_TOPRIGHT].y - box[TXTBOX_BOTTOMLEFT].y;
}

}  // namespace

// Returns 0 when the picture passes, 1 when a picture or check fails, and 2 when the arguments or
// the start-up fail.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zpm_fixture_show picture.png\n");
    return 2;
  }
  HAB hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  if (!hmq) {
    std::fprintf(stderr, "no display to show the fixture on\n");
    return 2;
  }
  // Has to come before any load by number: the dialogs, the menu and the icon below are all looked
  // up with module 0, the program's own resources.
  zpm_set_program_resources(fixture::resources);
  HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, fixture::main_proc, 0, fixture::dlg_main, nullptr);
  if (!dlg) return 2;
  WinLoadMenu(dlg, 0, fixture::menu_main);
  // Loading the menu only creates it; this message has the frame take it into its layout.
  WinSendMsg(dlg, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), MPVOID);
  WinSendMsg(dlg, WM_SETICON, MPFROMLONG(WinLoadPointer(HWND_DESKTOP, 0, fixture::icon_app)), MPVOID);

  WinSetDlgItemText(dlg, fixture::id_entry, "Sysop \x84\x94\x81");
  WinCheckButton(dlg, fixture::id_check, 1);
  WinCheckButton(dlg, fixture::id_delta, 1);
  WinSendDlgItemMsg(dlg, fixture::id_list, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
  // Line numbers start at 0, so the second and fourth lines end up selected together, as the list
  // allows several.
  WinSendDlgItemMsg(dlg, fixture::id_list, LM_SELECTITEM, MPFROMSHORT(3), MPFROMSHORT(TRUE));
  WinSendDlgItemMsg(dlg, fixture::id_combo, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
  WinSendDlgItemMsg(dlg, fixture::id_spin, SPBM_SETCURRENTVALUE, MPFROMLONG(7), MPVOID);
  WinEnableControl(dlg, fixture::id_readonly, FALSE);
  // Without SWP_SIZE the two zeros for width and height are ignored and the dialog keeps its
  // loaded size.
  WinSetWindowPos(dlg, 0, 40, 40, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  zpm::test::pump();

  std::string path = argv[1];
  if (!zpm::test::screenshot(dlg, path)) {
    std::fprintf(stderr, "no screenshot taken\n");
    return 1;
  }
  // The second page, for a look at the notebook turned.
  HWND nb = WinWindowFromID(dlg, fixture::id_notebook);
  zpm::test::turn_to_page(nb, LONGFROMMR(WinSendMsg(nb, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_LAST, 0))));
  // Cuts the last four characters, taken to be ".png": "out.png" gives "out_page2.png".
  std::string second = path.substr(0, path.size() - 4) + "_page2.png";
  zpm::test::screenshot(dlg, second);

  // A real message box in a nested modal loop, answered by a click.
  std::string box_path = path.substr(0, path.size() - 4) + "_box.png";
  bool box_shot = false;
  // Has to be set up before WinMessageBox, which returns only once the box is answered. The
  // captured locals outlive that call.
  zpm::test::when_dialog(zpm::test::message_box_id, [&](HWND box) {
    box_shot = zpm::test::screenshot(box, box_path);
    zpm::test::click(box, MBID_NO);
  });
  ULONG answer = WinMessageBox(HWND_DESKTOP, dlg, "Are you sure you want to quit?", "Quit", 0,
                               MB_YESNO | MB_ICONQUESTION);
  if (answer != MBID_NO || !box_shot) {
    std::fprintf(stderr, "message box: answer %lu, picture %d\n", static_cast<unsigned long>(answer), box_shot);
    return 1;
  }

  // Notebooks with more tabs than room: on the right, then on top.
  HWND books = WinLoadDlg(HWND_DESKTOP, 0, fixture::book_proc, 0, fixture::dlg_book, nullptr);
  WinSetWindowPos(books, 0, 60, 60, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  zpm::test::pump();
  bool books_shot = books && zpm::test::screenshot(books, path.substr(0, path.size() - 4) + "_notebooks.png");
  for (USHORT id : {fixture::id_book_right, fixture::id_book_top}) {
    HWND book = WinWindowFromID(books, id);
    // The last of the fourteen pages, so the second picture shows the far end of the tabs.
    zpm::test::turn_to_page(book, LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_LAST, 0))));
  }
  // An earlier failure is kept, and then no second picture is tried.
  books_shot = books_shot && zpm::test::screenshot(books, path.substr(0, path.size() - 4) + "_notebooks_last.png");
  WinDestroyWindow(books);
  if (!books_shot) {
    std::fprintf(stderr, "no picture of the notebooks\n");
    return 1;
  }

  SWP swp;
  WinQueryWindowPos(dlg, &swp);
  // Reads back the first picture, taken before the notebook was turned.
  auto shot = zpm::test::read_screenshot(path);
  if (!shot) {
    std::fprintf(stderr, "cannot read %s back\n", path.c_str());
    return 1;
  }
  // The window's height leaves out the menu bar, which the picture includes. With cy 300 and a
  // text height of 16, the picture must be 326 high.
  LONG expected_h = swp.cy + text_height(dlg) + 10;  // the menu bar above the dialog
  std::printf("%s: %dx%d, %zu colours (window %dx%d)\n", path.c_str(), shot->width, shot->height,
              shot->colours, static_cast<int>(swp.cx), static_cast<int>(expected_h));
  // The size must match exactly; a blank picture would fall short of eight colours.
  bool ok = shot->width == swp.cx && shot->height == expected_h && shot->colours >= 8;
  // Torn down in reverse order of creation: window, queue, then anchor block.
  WinDestroyWindow(dlg);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return ok ? 0 : 1;
}
