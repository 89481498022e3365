// Dialogs from templates: building, keyboard interface, modal loops.
#include <algorithm>

#include "headless_session.h"

namespace {

using fixture::event;

// Adds nothing to headless_session; it gives these tests a suite of their own. What a dialog
// reports is read from fixture::events(), which main_proc empties at the end of WM_INITDLG, so
// each load_main() starts with an empty record.
class dialog_test : public headless_session {};

TEST_F(dialog_test, BuildsEveryControlOfTheTemplateInOrderWithTitleInCodePage850) {
  HWND dlg = load_main();
  ASSERT_NE(dlg, 0u);
  // The template holds the title in UTF-8: the letters C3 A4, C3 B6 and C3 BC come back as the
  // single bytes 84, 94 and 81, and the three-byte dash as one question mark.
  EXPECT_EQ(text(dlg), "Fixture ? \x84\x94\x81");  // the dash has no cp850 form
  // The literals are split because a hex escape swallows all hex digits after it: without the gap,
  // the e after \xE1 and the fe after \x81 would become part of the number.
  EXPECT_EQ(text(item(dlg, fixture::id_check)), "Gr\x94\xE1" "e pr\x81" "fen");
  // Has to repeat the sequence of main_controls in the fixture; a control added there needs its id
  // at the same place here.
  const USHORT order[] = {fixture::id_text, fixture::id_entry, fixture::id_readonly, fixture::id_group,
                          fixture::id_alpha, fixture::id_beta, fixture::id_gamma, fixture::id_delta,
                          fixture::id_check, fixture::id_icon, fixture::id_mle, fixture::id_list,
                          fixture::id_spin, fixture::id_combo, fixture::id_notebook, DID_OK,
                          DID_CANCEL, fixture::id_help};
  HWND child = WinQueryWindow(dlg, QW_TOP);
  EXPECT_EQ(WinQueryWindowUShort(child, QWS_ID), FID_SYSMENU);  // frame control first
  for (USHORT id : order) {
    child = WinQueryWindow(child, QW_NEXT);
    EXPECT_EQ(WinQueryWindowUShort(child, QWS_ID), id);
  }
  // After the eighteen controls of the template no further sibling may follow, so a helper window
  // created beside them would fail here.
  EXPECT_EQ(WinQueryWindow(child, QW_NEXT), 0u);
  EXPECT_NE(WinSendDlgItemMsg(dlg, fixture::id_icon, SM_QUERYHANDLE, MPVOID, MPVOID), nullptr);
}

// A top-level dialog opens centred on the window it belongs to (its owner,
// else the active window, else the screen) and stays on the screen.
TEST_F(dialog_test, DialogsOpenCentredOnTheWindowTheyBelongToAndOnTheScreen) {
  struct row {
    const char* what;
    bool owned;
    LONG main_x, main_y;
  };
  const row rows[] = {
      {"owner in the middle", true, 300, 200},
      {"no owner: the active window", false, 300, 200},
      {"owner at the lower left corner", true, 0, 0},
      {"owner past the upper right corner", true, 900, 700},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    HWND main = WinLoadDlg(HWND_DESKTOP, 0, fixture::book_proc, 0, fixture::dlg_book, nullptr);
    // Activating matters for the row without an owner: the dialog loaded next can then find this
    // window only as the active one.
    WinSetWindowPos(main, 0, r.main_x, r.main_y, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
    HWND dlg = WinLoadDlg(HWND_DESKTOP, r.owned ? main : 0, fixture::main_proc, 0, fixture::dlg_main, nullptr);
    SWP m, d;
    WinQueryWindowPos(main, &m);
    WinQueryWindowPos(dlg, &d);
    const LONG screen_cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    const LONG screen_cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    // Both templates scale to pixels first: the book is 540 by 480 and the main dialog 450 by 392.
    // With the book at 300, 200 the centred place is 300 + 90 / 2 = 345 and 200 + 88 / 2 = 244.
    const LONG centred_x = m.x + (m.cx - d.cx) / 2, centred_y = m.y + (m.cy - d.cy) / 2;
    // The upper bound is applied first and zero last, so the left and bottom edges win if the two
    // limits conflict.
    EXPECT_EQ(d.x, std::max<LONG>(0, std::min(centred_x, screen_cx - d.cx)));
    EXPECT_EQ(d.y, std::max<LONG>(0, std::min(centred_y, screen_cy - d.cy)));
    EXPECT_GE(d.x, 0);
    EXPECT_GE(d.y, 0);
    EXPECT_LE(d.x + d.cx, screen_cx);
    EXPECT_LE(d.y + d.cy, screen_cy);
    // Both windows must go before the next row and before the ownerless case after the loop, where
    // a leftover active window would be taken as the one to centre on.
    WinDestroyWindow(dlg);
    WinDestroyWindow(main);
  }
  // Belonging to nothing: the middle of the screen.
  HWND alone = WinLoadDlg(HWND_DESKTOP, 0, fixture::main_proc, 0, fixture::dlg_main, nullptr);
  SWP d;
  WinQueryWindowPos(alone, &d);
  EXPECT_EQ(d.x, (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - d.cx) / 2);
  EXPECT_EQ(d.y, (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - d.cy) / 2);
}

TEST_F(dialog_test, PositionsAreDialogUnitsScaledByTheFont) {
  HWND dlg = load_main();
  SWP swp;
  // The template line of OK reads 8, 8, 40, 14, so its width is 40 * 6 / 4 = 60 and its height 14
  // * 16 / 8 = 28.
  ASSERT_TRUE(WinQueryWindowPos(item(dlg, DID_OK), &swp));
  // Headless font cell 6x16: x = du * 6 / 4, y = du * 16 / 8.
  EXPECT_EQ(swp.x, 12);
  EXPECT_EQ(swp.y, 16);
  EXPECT_EQ(swp.cx, 60);
  EXPECT_EQ(swp.cy, 28);
  RECTL r;
  WinQueryWindowRect(dlg, &r);
  // The whole dialog scales the same way: 300 * 6 / 4 = 450 and 196 * 16 / 8 = 392.
  EXPECT_EQ(r.xRight, 450);
  EXPECT_EQ(r.yTop, 392);
}

TEST_F(dialog_test, MissingTemplateFailsWithResourceError) {
  // 4711 must stay an id that fixture::resources does not contain.
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, 0, nullptr, 0, 4711, nullptr), 0u);
  // The low 16 bits of the error value are the code; the severity above them is masked off.
  EXPECT_EQ(WinGetLastError(hab_) & 0xFFFF, PMERR_RESOURCE_NOT_FOUND);
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, 0, nullptr, 0, 4711, nullptr), DID_ERROR);
}

TEST_F(dialog_test, KeysOfTheDefaultDialogProcedure) {
  struct row {
    USHORT vk;
    event expected;
  };
  // For WM_COMMAND the third value is the source from mp2. For WM_HELP main_proc stores the high
  // half of mp1 there, so that is what the F1 row compares.
  const row rows[] = {
      {VK_ENTER, {WM_COMMAND, DID_OK, CMDSRC_PUSHBUTTON}},  // the default button
      {VK_NEWLINE, {WM_COMMAND, DID_OK, CMDSRC_PUSHBUTTON}},
      {VK_ESC, {WM_COMMAND, DID_CANCEL, CMDSRC_OTHER}},
      {VK_F1, {WM_HELP, fixture::id_entry, CMDSRC_OTHER}},  // the focus is the first tab stop
  };
  for (const row& r : rows) {
    // Each row needs a fresh dialog, because a WM_COMMAND from the row before has already
    // dismissed the old one.
    HWND dlg = load_main();
    zpm::test::key(dlg, r.vk);
    zpm::test::pump();
    // main_proc records WM_CONTROL too, so a size of one also shows that the key caused no
    // notification besides the expected message.
    ASSERT_EQ(fixture::events().size(), 1u) << r.vk;
    EXPECT_EQ(fixture::events()[0], r.expected) << r.vk;
    WinDestroyWindow(dlg);
  }
}

// Enter presses the push button the focus is on, the default button only
// when the focus is on no push button.
TEST_F(dialog_test, EnterPressesTheFocusedPushButtonElseTheDefault) {
  struct row {
    const char* what;
    USHORT focus;
    int tabs_back;  // Shift+Tab presses from the first tab stop instead of a focus
    event expected;
  };
  // In the last row the first Shift+Tab wraps from the entry field, the first tab stop, to Help,
  // the last one, and the second reaches Cancel.
  const row rows[] = {
      {"Cancel focused", DID_CANCEL, 0, {WM_COMMAND, DID_CANCEL, CMDSRC_PUSHBUTTON}},
      {"Help focused", fixture::id_help, 0, {WM_COMMAND, fixture::id_help, CMDSRC_PUSHBUTTON}},
      {"OK focused", DID_OK, 0, {WM_COMMAND, DID_OK, CMDSRC_PUSHBUTTON}},
      {"entry field focused", fixture::id_entry, 0, {WM_COMMAND, DID_OK, CMDSRC_PUSHBUTTON}},
      {"tabbed back to Cancel", 0, 2, {WM_COMMAND, DID_CANCEL, CMDSRC_PUSHBUTTON}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    HWND dlg = load_main();
    if (r.focus) WinSetFocus(HWND_DESKTOP, item(dlg, r.focus));
    for (int i = 0; i < r.tabs_back; ++i) zpm::test::key(dlg, VK_BACKTAB);
    zpm::test::key(dlg, VK_ENTER);
    zpm::test::pump();
    ASSERT_EQ(fixture::events().size(), 1u);
    EXPECT_EQ(fixture::events()[0], r.expected);
    fixture::events().clear();
    WinDestroyWindow(dlg);
  }
}

TEST_F(dialog_test, EnterWithoutDefaultButtonGivesCommandOne) {
  HWND dlg = load_main();
  // OK is the only button of this template with BS_DEFAULT. Once it is cleared the command id is
  // still DID_OK, and just the source, CMDSRC_OTHER instead of CMDSRC_PUSHBUTTON, tells this case
  // from a pressed button.
  WinSendDlgItemMsg(dlg, DID_OK, BM_SETDEFAULT, MPFROMSHORT(FALSE), MPVOID);
  zpm::test::key(item(dlg, fixture::id_entry), VK_ENTER);  // a control passes it to its owner
  zpm::test::pump();
  ASSERT_EQ(fixture::events().size(), 1u);
  EXPECT_EQ(fixture::events()[0], (event{WM_COMMAND, DID_OK, CMDSRC_OTHER}));
}

TEST_F(dialog_test, ModalDialogEndsWithTheResultItWasDismissedWith) {
  // The script has to be registered before WinDlgBox, which does not return until the dialog is
  // dismissed. The click reaches main_proc as WM_COMMAND, and the id it passes to WinDismissDlg
  // becomes the result.
  zpm::test::when_dialog(fixture::dlg_main, [](HWND dlg) { zpm::test::click(dlg, DID_CANCEL); });
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, 0, fixture::main_proc, 0, fixture::dlg_main, nullptr), DID_CANCEL);

  zpm::test::when_dialog(fixture::dlg_main, [](HWND dlg) { zpm::test::key(dlg, VK_ENTER); });
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, 0, fixture::main_proc, 0, fixture::dlg_main, nullptr), DID_OK);
  EXPECT_TRUE(zpm::test::problems().empty());
}

TEST_F(dialog_test, ClosingAModalDialogByItsSystemMenuCancelsIt) {
  // main_proc has no case for closing, so DID_CANCEL depends on what WinDefDlgProc makes of it.
  zpm::test::when_dialog(fixture::dlg_main, [](HWND dlg) { zpm::test::close_window(dlg); });
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, 0, fixture::main_proc, 0, fixture::dlg_main, nullptr), DID_CANCEL);
}

TEST_F(dialog_test, ModalDialogThatNoInputReachesEndsWithErrorInsteadOfHanging) {
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, 0, fixture::main_proc, 0, fixture::dlg_main, nullptr), DID_ERROR);
  ASSERT_EQ(zpm::test::problems().size(), 1u);
  EXPECT_NE(zpm::test::problems()[0].find("dialog 100"), std::string::npos);
}

TEST_F(dialog_test, ModalLoopsNestAndOwnerIsDisabledMeanwhile) {
  HWND owner = load_main();
  // Both start values are ones the checks below reject, so a script that never ran cannot pass.
  bool owner_enabled_inside = true;
  ULONG inner = 0;
  zpm::test::when_dialog(fixture::dlg_main, [&](HWND outer) {
    owner_enabled_inside = WinIsWindowEnabled(owner);
    // Both boxes use the same template id, so the inner script is registered only once the outer
    // dialog is open.
    zpm::test::when_dialog(fixture::dlg_main, [](HWND d) { zpm::test::click(d, DID_OK); });
    inner = WinDlgBox(HWND_DESKTOP, outer, fixture::main_proc, 0, fixture::dlg_main, nullptr);
    zpm::test::click(outer, DID_CANCEL);
  });
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, fixture::main_proc, 0, fixture::dlg_main, nullptr), DID_CANCEL);
  EXPECT_EQ(inner, DID_OK);
  EXPECT_FALSE(owner_enabled_inside);
  EXPECT_TRUE(WinIsWindowEnabled(owner));
}

TEST_F(dialog_test, QuitPostedInsideAModalLoopEndsItAndReachesTheProgramLoop) {
  // The quit must not be used up by the modal loop: WinGetMsg below still has to return FALSE with
  // WM_QUIT.
  zpm::test::when_dialog(fixture::dlg_main, [](HWND d) { WinPostMsg(d, WM_QUIT, MPVOID, MPVOID); });
  EXPECT_NE(WinDlgBox(HWND_DESKTOP, 0, fixture::main_proc, 0, fixture::dlg_main, nullptr), DID_OK);
  QMSG q;
  EXPECT_FALSE(WinGetMsg(hab_, &q, 0, 0, 0));
  EXPECT_EQ(q.msg, WM_QUIT);
}

TEST_F(dialog_test, ModelessDialogDismissedIsHiddenNotDestroyed) {
  HWND dlg = load_main();
  EXPECT_TRUE(WinIsWindowVisible(dlg));
  zpm::test::click(dlg, DID_OK);
  zpm::test::pump();
  // Without a modal loop, dismissing only hides the window; its handle stays valid until someone
  // destroys it.
  EXPECT_TRUE(WinIsWindow(hab_, dlg));
  EXPECT_FALSE(WinIsWindowVisible(dlg));
}

TEST_F(dialog_test, ProgramLoopRunsUntilQuit) {
  HWND dlg = load_main();
  // The help command is chosen because main_proc records it without dismissing the dialog.
  WinPostMsg(dlg, WM_COMMAND, MPFROMSHORT(fixture::id_help), MPVOID);
  WinPostMsg(dlg, WM_QUIT, MPVOID, MPVOID);
  QMSG q;
  int dispatched = 0;
  while (WinGetMsg(hab_, &q, 0, 0, 0)) {
    WinDispatchMsg(hab_, &q);
    ++dispatched;
  }
  // WM_QUIT makes WinGetMsg return FALSE and is not dispatched, so only the command counts.
  EXPECT_EQ(dispatched, 1);
  // With nothing left to do and no script, a headless loop ends as on quit.
  EXPECT_FALSE(WinGetMsg(hab_, &q, 0, 0, 0));
}

}  // namespace
