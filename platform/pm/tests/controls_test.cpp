// The control kinds: their messages, limits and notifications.
#include <cstring>
#include "headless_session.h"

namespace {

using fixture::event;

// Checks the control kinds against a dialog loaded anew for each test that uses this class. Input
// comes from the zpm::test functions or from messages sent with send, and results are read back
// through queries and through the shared list of events the fixture records. Tests that count
// events rely on that list being empty once the dialog is loaded, or clear it after their own
// preparations. The notebook_pages class at the end loads a dialog of its own to check where pages
// are placed.
class controls_test : public headless_session {
 protected:
  void SetUp() override {
    headless_session::SetUp();
    dlg_ = load_main();
  }
  MRESULT send(USHORT id, ULONG msg, MPARAM mp1 = MPVOID, MPARAM mp2 = MPVOID) {
    return WinSendDlgItemMsg(dlg_, id, msg, mp1, mp2);
  }
  USHORT checked(USHORT id) { return WinQueryButtonCheckstate(dlg_, id); }
  std::vector<event>& events() { return fixture::events(); }
  HWND dlg_ = 0;
};

TEST_F(controls_test, RadioButtonsClickWithinTheirGroupOnly) {
  ASSERT_EQ(checked(fixture::id_alpha), 1);  // set by WM_INITDLG
  zpm::test::click(dlg_, fixture::id_beta);
  EXPECT_EQ(checked(fixture::id_alpha), 0);
  EXPECT_EQ(checked(fixture::id_beta), 1);
  zpm::test::click(dlg_, fixture::id_gamma);  // the other group
  EXPECT_EQ(checked(fixture::id_beta), 1);
  EXPECT_EQ(checked(fixture::id_gamma), 1);
  EXPECT_EQ(checked(fixture::id_check), 0);  // starts a group of its own
  // The index counts from 0 within the group of the button asked: alpha is 0 and beta, now
  // checked, is 1.
  EXPECT_EQ(SHORT1FROMMR(send(fixture::id_alpha, BM_QUERYCHECKINDEX)), 1);
  // One event for each of the two clicks; alpha losing its check adds none.
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[0], (event{WM_CONTROL, fixture::id_beta, BN_CLICKED}));
}

TEST_F(controls_test, CheckingARadioButtonByProgramClearsItsGroup) {
  // No click is involved here, so the group rule has to hold for checks set by the program too;
  // alpha starts out checked.
  WinCheckButton(dlg_, fixture::id_beta, 1);
  EXPECT_EQ(checked(fixture::id_alpha), 0);
  EXPECT_EQ(checked(fixture::id_beta), 1);
}

TEST_F(controls_test, AutoCheckBoxTogglesAndNotifies) {
  zpm::test::click(dlg_, fixture::id_check);
  EXPECT_EQ(checked(fixture::id_check), 1);
  zpm::test::click(dlg_, fixture::id_check);
  EXPECT_EQ(checked(fixture::id_check), 0);
  EXPECT_EQ(events().size(), 2u);
  WinEnableControl(dlg_, fixture::id_check, FALSE);
  zpm::test::click(dlg_, fixture::id_check);  // disabled: no effect
  EXPECT_EQ(checked(fixture::id_check), 0);
  // Still the two events of the first clicks: a disabled box neither toggles nor notifies.
  EXPECT_EQ(events().size(), 2u);
}

TEST_F(controls_test, PushButtonsPostTheirCommand) {
  zpm::test::click(dlg_, fixture::id_help);
  EXPECT_TRUE(events().empty());  // posted, not sent
  zpm::test::pump();
  ASSERT_EQ(events().size(), 1u);
  // The third value shows where the command came from, here a push button.
  EXPECT_EQ(events()[0], (event{WM_COMMAND, fixture::id_help, CMDSRC_PUSHBUTTON}));
}

TEST_F(controls_test, EntryFieldTextLimitCutsAndChangeIsNotified) {
  HWND entry = item(dlg_, fixture::id_entry);
  EXPECT_EQ(text(entry), "");
  std::string long_text(40, 'x');
  WinSetWindowText(entry, long_text.c_str());
  EXPECT_EQ(text(entry).size(), 32u);  // the default limit
  send(fixture::id_entry, EM_SETTEXTLIMIT, MPFROMSHORT(255));
  // The first call kept just 32 of the 40 characters, so the text is set again under the higher
  // limit.
  WinSetWindowText(entry, long_text.c_str());
  EXPECT_EQ(text(entry), long_text);
  send(fixture::id_entry, EM_SETTEXTLIMIT, MPFROMSHORT(3));
  // Lowering the limit cuts text already in the field, not just text set later.
  EXPECT_EQ(text(entry), "xxx");
  // The stored text has changed to 32, 40 and then 3 characters, yet two notifications are
  // expected, not three.
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[0], (event{WM_CONTROL, fixture::id_entry, EN_CHANGE}));
  WinSetWindowText(entry, "xxx");  // unchanged text: no notification
  EXPECT_EQ(events().size(), 2u);
}

TEST_F(controls_test, ReadOnlyFieldTakesProgramTextButNotTyping) {
  HWND ro = item(dlg_, fixture::id_readonly);
  zpm::test::type_text(ro, "typed");
  EXPECT_EQ(text(ro), "read only");
  WinSetWindowText(ro, "set");
  EXPECT_EQ(text(ro), "set");
  // The same typing into an ordinary field shows that type_text works, so the refusal above comes
  // from the read-only style.
  zpm::test::type_text(item(dlg_, fixture::id_entry), "typed");
  EXPECT_EQ(text(item(dlg_, fixture::id_entry)), "typed");
}

TEST_F(controls_test, MultiLineFieldExportsCrLfAndNotifiesProgramChanges) {
  HWND mle = item(dlg_, fixture::id_mle);
  EXPECT_EQ(text(mle), "first line\r\nsecond line");
  // The format changes how line breaks are exported, not the stored text: LF alone here, CR LF
  // again after MLFIE_CFTEXT.
  send(fixture::id_mle, MLM_FORMAT, MPFROMSHORT(MLFIE_NOTRANS));
  EXPECT_EQ(text(mle), "first line\nsecond line");
  send(fixture::id_mle, MLM_FORMAT, MPFROMSHORT(MLFIE_CFTEXT));
  send(fixture::id_mle, MLM_SETTEXTLIMIT, MPFROMLONG(5));
  WinSetWindowText(mle, "a\r\nb\r\ncdef");
  // A line break counts as one character against the limit: a, break, b, break, c make 5, although
  // the exported text has 7 bytes. "def" is cut off.
  EXPECT_EQ(text(mle), "a\r\nb\r\nc");
  WinSetWindowText(mle, "a\r\nb\r\nc");  // the same text again still counts
  // One event for each WinSetWindowText, the repeated text included. An entry field differs: there
  // unchanged text is not notified.
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[1], (event{WM_CONTROL, fixture::id_mle, MLN_CHANGE}));
}

TEST_F(controls_test, MultiLineFieldImportAndExportThroughABuffer) {
  char buffer[8];
  send(fixture::id_mle, MLM_SETIMPORTEXPORT, MPFROMP(buffer), MPFROMLONG(sizeof buffer));
  std::string exported;
  IPT at = 0;
  ULONG left = 100;
  // The text is 23 bytes long and the buffer holds 8, so it takes at least three calls. Each call
  // moves at forward, and 0 bytes ends the loop. The buffer is not treated as terminated, hence
  // append with a length.
  while (ULONG n = LONGFROMMR(send(fixture::id_mle, MLM_EXPORT, MPFROMP(&at), MPFROMP(&left))))
    exported.append(buffer, n);
  EXPECT_EQ(exported, "first line\r\nsecond line");
  std::memcpy(buffer, "!\r\n", 3);
  at = -1;  // at the end
  send(fixture::id_mle, MLM_IMPORT, MPFROMP(&at), MPFROMLONG(3));
  EXPECT_EQ(text(item(dlg_, fixture::id_mle)), "first line\r\nsecond line!\r\n");
}

TEST_F(controls_test, ListBoxMultipleSelectionIsQueriedInOrder) {
  EXPECT_EQ(SHORT1FROMMR(send(fixture::id_list, LM_QUERYITEMCOUNT)), 4);
  // Item 3 is selected before item 1, so that the query below shows the order of the items and not
  // that of selecting.
  zpm::test::select_item(item(dlg_, fixture::id_list), 3);
  send(fixture::id_list, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
  std::vector<SHORT> selected;
  for (SHORT at = LIT_FIRST;;) {
    // Each index found goes back in as the place to continue after, starting from LIT_FIRST, until
    // LIT_NONE says that nothing more is selected. SHORT1FROMMR yields an unsigned value, so the
    // cast is needed to compare with negative constants.
    at = static_cast<SHORT>(SHORT1FROMMR(send(fixture::id_list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(at)))));
    if (at == LIT_NONE) break;
    selected.push_back(at);
  }
  EXPECT_EQ(selected, (std::vector<SHORT>{1, 3}));
  char line[8];
  // The buffer of 8 takes 7 characters and the terminator; the result counts the characters alone.
  EXPECT_EQ(SHORT1FROMMR(send(fixture::id_list, LM_QUERYITEMTEXT, MPFROM2SHORT(1, sizeof line), line)), 7);
  EXPECT_STREQ(line, "  2 Gam");  // cut to the buffer
  // LIT_NONE with FALSE clears the whole selection, which the next query confirms by finding
  // nothing from the start.
  send(fixture::id_list, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_NONE)), MPFROMSHORT(FALSE));
  EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(send(fixture::id_list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST))))), LIT_NONE);
  EXPECT_EQ(events()[0], (event{WM_CONTROL, fixture::id_list, LN_SELECT}));
}

TEST_F(controls_test, ComboBoxSelectionFillsItsField) {
  HWND combo = item(dlg_, fixture::id_combo);
  EXPECT_EQ(text(combo), "");
  zpm::test::type_text(combo, "SYS");  // a drop-down list takes no typing
  EXPECT_EQ(text(combo), "");
  zpm::test::select_item(combo, 2);
  EXPECT_EQ(text(combo), "SYSOP");
  // The refused typing left no event. The selection gives two, first for the list and then for the
  // changed field.
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[0], (event{WM_CONTROL, fixture::id_combo, CBN_LBSELECT}));
  EXPECT_EQ(events()[1], (event{WM_CONTROL, fixture::id_combo, CBN_EFCHANGE}));
  WinSetWindowText(combo, "NOBODY");  // the program may set any text
  EXPECT_EQ(text(combo), "NOBODY");
}

TEST_F(controls_test, SpinButtonClampsSetValues) {
  struct row {
    LONG set, expected;
  };
  // The limits in force are 1 and 10: 0 and -5 are raised to 1, 11 is lowered to 10, and 7 stays.
  for (row r : {row{7, 7}, row{0, 1}, row{11, 10}, row{-5, 1}}) {
    send(fixture::id_spin, SPBM_SETCURRENTVALUE, MPFROMLONG(static_cast<ULONG>(r.set)));
    // A value outside the limits, so a query that fails to write its result is noticed.
    LONG v = -1;
    EXPECT_TRUE(send(fixture::id_spin, SPBM_QUERYVALUE, MPFROMP(&v), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID)));
    EXPECT_EQ(v, r.expected) << r.set;
  }
  // The upper limit comes first, then the lower. The last row left the value at 1, which is now
  // below the range 2 to 4 and has to rise to 2.
  send(fixture::id_spin, SPBM_SETLIMITS, MPFROMLONG(4), MPFROMLONG(2));  // the value follows
  LONG v = 0;
  send(fixture::id_spin, SPBM_QUERYVALUE, MPFROMP(&v), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
  EXPECT_EQ(v, 2);
  EXPECT_EQ(text(item(dlg_, fixture::id_spin)), "2");
}

TEST_F(controls_test, SpinQueryUpdatesOnlyFromValidText) {
  HWND spin = item(dlg_, fixture::id_spin);
  // returned is what the query hands out, kept is what the button holds afterwards; the two differ
  // when a valid text is read without updating.
  struct row {
    const char* typed;
    USHORT how;
    BOOL valid;
    LONG returned, kept;
  };
  // Starting from 5 with limits 1 to 10, "12" is invalid. SPBQ_UPDATEIFVALID then returns the held
  // 5, while SPBQ_ALWAYSUPDATE takes over the nearest limit, 10, and still reports FALSE. "9" with
  // SPBQ_DONOTUPDATE is returned but not kept.
  const row rows[] = {
      {"8", SPBQ_UPDATEIFVALID, TRUE, 8, 8},  {"12", SPBQ_UPDATEIFVALID, FALSE, 5, 5},
      {"x", SPBQ_UPDATEIFVALID, FALSE, 5, 5}, {"9", SPBQ_DONOTUPDATE, TRUE, 9, 5},
      {"12", SPBQ_ALWAYSUPDATE, FALSE, 10, 10}, {"", SPBQ_UPDATEIFVALID, FALSE, 5, 5},
  };
  for (const row& r : rows) {
    // Puts each row back to the same held value, as the row before may have changed it.
    send(fixture::id_spin, SPBM_SETCURRENTVALUE, MPFROMLONG(5));
    zpm::test::type_text(spin, r.typed);
    LONG v = 0;
    BOOL ok = LONGFROMMR(send(fixture::id_spin, SPBM_QUERYVALUE, MPFROMP(&v), MPFROM2SHORT(0, r.how)));
    EXPECT_EQ(ok, r.valid) << r.typed;
    EXPECT_EQ(v, r.returned) << r.typed;
    LONG held = 0;
    // With text that is no number in the field, the query has to fall back on the held value. This
    // reveals what was kept and not what was typed.
    zpm::test::type_text(spin, "not a number");
    send(fixture::id_spin, SPBM_QUERYVALUE, MPFROMP(&held), MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
    EXPECT_EQ(held, r.kept) << r.typed;
  }
}

TEST_F(controls_test, SpinArrowsWrapAndReportChangeAndEndOfSpin) {
  HWND spin = item(dlg_, fixture::id_spin);
  send(fixture::id_spin, SPBM_SETCURRENTVALUE, MPFROMLONG(9));
  // Drops whatever the preparations recorded, so the full list can be compared below.
  events().clear();
  zpm::test::spin(spin, 2);
  LONG v = 0;
  send(fixture::id_spin, SPBM_QUERYVALUE, MPFROMP(&v), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
  // Two steps up from 9 pass 10 and wrap to the lower limit, 1.
  EXPECT_EQ(v, 1);
  // Each step reports the arrow and then the change; the end of spinning is reported once, after
  // the last step.
  const std::vector<event> expected = {
      {WM_CONTROL, fixture::id_spin, SPBN_UPARROW}, {WM_CONTROL, fixture::id_spin, SPBN_CHANGE},
      {WM_CONTROL, fixture::id_spin, SPBN_UPARROW}, {WM_CONTROL, fixture::id_spin, SPBN_CHANGE},
      {WM_CONTROL, fixture::id_spin, SPBN_ENDSPIN}};
  EXPECT_EQ(events(), expected);
}

TEST_F(controls_test, NotebookPagesAreQueriedByOrderAndStyle) {
  HWND nb = item(dlg_, fixture::id_notebook);
  auto query = [&](ULONG ref, USHORT order, USHORT style) {
    return LONGFROMMR(WinSendMsg(nb, BKM_QUERYPAGEID, MPFROMLONG(ref), MPFROM2SHORT(order, style)));
  };
  ULONG first = query(0, BKA_FIRST, BKA_MAJOR);
  ULONG second = query(first, BKA_NEXT, BKA_MAJOR);
  ASSERT_NE(first, 0u);
  ASSERT_NE(second, 0u);
  // There is no page after the last one, and that is reported as 0, not as an error.
  EXPECT_EQ(query(second, BKA_NEXT, 0), 0u);
  EXPECT_EQ(query(0, BKA_LAST, 0), second);
  EXPECT_EQ(query(second, BKA_PREV, 0), first);
  EXPECT_EQ(query(0, BKA_TOP, 0), first);
  // Goes in right after the first page, which makes the order first, minor, second.
  ULONG minor = LONGFROMMR(WinSendMsg(nb, BKM_INSERTPAGE, MPFROMLONG(first), MPFROM2SHORT(BKA_MINOR, BKA_NEXT)));
  // Style 0 accepts pages of either kind and so finds the new one, while BKA_MAJOR in the next
  // check steps over it.
  EXPECT_EQ(query(first, BKA_NEXT, 0), minor);
  EXPECT_EQ(query(first, BKA_NEXT, BKA_MAJOR), second);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(nb, BKM_QUERYPAGESTYLE, MPFROMLONG(minor), MPVOID)), BKA_MINOR);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(nb, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(second), MPVOID)), fixture::page_two);

  // Room for two characters and the terminator: the tab text is cut to "Tw", and the returned
  // length 2 leaves the terminator out.
  char tab[3];
  BOOKTEXT bt{tab, sizeof tab};
  EXPECT_EQ(LONGFROMMR(WinSendMsg(nb, BKM_QUERYTABTEXT, MPFROMLONG(second), MPFROMP(&bt))), 2u);
  EXPECT_STREQ(tab, "Tw");
  // A reference to a page that does not exist is an error, unlike the 0 for running past the end.
  EXPECT_EQ(LONGFROMMR(WinSendMsg(nb, BKM_QUERYPAGEID, MPFROMLONG(4711), MPFROM2SHORT(BKA_NEXT, 0))),
            BOOKERR_INVALID_PARAMETERS);
}

TEST_F(controls_test, NotebookShowsOnlyTheTopPageAndReportsTurning) {
  HWND nb = item(dlg_, fixture::id_notebook);
  EXPECT_TRUE(WinIsWindowVisible(fixture::page_one));
  EXPECT_FALSE(WinIsWindowVisible(fixture::page_two));
  // BKA_LAST gives the second page here, since this test inserts none.
  ULONG second = LONGFROMMR(WinSendMsg(nb, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_LAST, 0)));
  zpm::test::turn_to_page(nb, second);
  EXPECT_FALSE(WinIsWindowVisible(fixture::page_one));
  EXPECT_TRUE(WinIsWindowVisible(fixture::page_two));
  // Turning the page is the single event; showing the first page while loading has left none.
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0], (event{WM_CONTROL, fixture::id_notebook, BKN_PAGESELECTED}));
  // Page controls keep their own values and can be reached through the page.
  WinCheckButton(fixture::page_one, fixture::id_page_check, 1);
  EXPECT_EQ(WinQueryButtonCheckstate(fixture::page_one, fixture::id_page_check), 1);
  EXPECT_EQ(text(WinWindowFromID(fixture::page_one, fixture::id_page_entry)), "on page one");
}

// With the focus on its tabs, the arrow keys turn a notebook's pages;
// Ctrl+PgUp / Ctrl+PgDn turn them from a control on a page too.
TEST_F(controls_test, NotebookPagesTurnFromTheKeyboard) {
  HWND nb = item(dlg_, fixture::id_notebook);
  const ULONG one = zpm::test::nth_page_id(nb, 1), two = zpm::test::nth_page_id(nb, 2);
  HWND page_field = WinWindowFromID(fixture::page_one, fixture::id_page_entry);
  struct row {
    const char* what;
    // A pointer, so that a row can name the local handles and the fixture's page window alike.
    HWND* focus;  // where the key is typed
    USHORT vk, flags;
    ULONG from, to;
  };
  const row rows[] = {
      {"Right on the tabs", &nb, VK_RIGHT, 0, one, two},
      {"Down on the tabs", &nb, VK_DOWN, 0, one, two},
      {"Left on the tabs", &nb, VK_LEFT, 0, two, one},
      {"Up on the tabs", &nb, VK_UP, 0, two, one},
      {"Right past the last page", &nb, VK_RIGHT, 0, two, two},
      {"Ctrl+PgDn on the tabs", &nb, VK_PAGEDOWN, KC_CTRL, one, two},
      {"Ctrl+PgDn in a page's field", &page_field, VK_PAGEDOWN, KC_CTRL, one, two},
      {"Ctrl+PgUp on the page itself", &fixture::page_two, VK_PAGEUP, KC_CTRL, two, one},
      {"Right in a page's field", &page_field, VK_RIGHT, 0, one, one},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    // Comes before the list is cleared, because turning to the starting page can itself report a
    // selection.
    zpm::test::turn_to_page(nb, r.from);
    // key sends to the window directly and does not move the focus, so it is set here to match
    // where the key is typed.
    WinSetFocus(HWND_DESKTOP, *r.focus);
    events().clear();
    zpm::test::key(*r.focus, r.vk, r.flags);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(nb, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_TOP, 0))), r.to);
    // Rows that stay on their page check the top page alone: Right has nowhere to go on the last
    // page, and in a field it belongs to the field.
    if (r.from != r.to) {
      EXPECT_EQ(events(), (std::vector<event>{{WM_CONTROL, fixture::id_notebook, BKN_PAGESELECTED}}));
    }
  }
}

TEST_F(controls_test, NotebookTabDimensionsFromMeasuredTabTexts) {
  HWND nb = item(dlg_, fixture::id_notebook);
  // The presentation space is needed just for measuring, so it is released before the results are
  // checked.
  HPS ps = WinGetPS(nb);
  POINTL box[TXTBOX_COUNT];
  char tab_text[] = "Two";
  ASSERT_TRUE(GpiQueryTextBox(ps, 3, tab_text, TXTBOX_COUNT, box));
  WinReleasePS(ps);
  EXPECT_EQ(box[TXTBOX_TOPRIGHT].x - box[TXTBOX_BOTTOMLEFT].x, 18);  // 3 cells of 6
  EXPECT_EQ(box[TXTBOX_TOPRIGHT].y - box[TXTBOX_BOTTOMLEFT].y, 16);
  // The sizes are accepted in the form a program would pass them after measuring its tab texts:
  // width and height in one parameter, the kind of tab in the other.
  EXPECT_TRUE(WinSendMsg(nb, BKM_SETDIMENSIONS, MPFROM2SHORT(24, 24), MPFROMSHORT(BKA_MAJORTAB)));
}

}  // namespace

namespace {

// Tabs on top: the pages start under the tab row; tabs on the right: right
// under the notebook's top edge, so no empty band lies above them.
class notebook_pages : public headless_session {};

// Compares the space above the first page in two notebooks of one dialog, one with its tabs on the
// right and one with them on top.
TEST_F(notebook_pages, StartUnderTheTabRowOrTheTopEdge) {
  HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, fixture::book_proc, 0, fixture::dlg_book, nullptr);
  for (USHORT id : {fixture::id_book_right, fixture::id_book_top}) {
    HWND nb = WinWindowFromID(dlg, id);
    ULONG first = LONGFROMMR(WinSendMsg(nb, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_FIRST, 0)));
    HWND page = LONGFROMMR(WinSendMsg(nb, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(first), MPVOID));
    // Without a page window the position query below would fail and leave p unset, so the test
    // stops here.
    ASSERT_NE(page, 0u);
    SWP book, p;
    WinQueryWindowPos(nb, &book);
    WinQueryWindowPos(page, &p);
    // Positions count upwards from the lower edge, so y + cy is the page's top edge. In a book 100
    // high, a page with y 2 and cy 95 leaves a gap of 3.
    const LONG top_gap = book.cy - (p.y + p.cy);
    // A gap of up to 4 passes as a border; anything larger means room for a row of tabs, which
    // only the notebook with tabs on top should have.
    if (id == fixture::id_book_right) {
      EXPECT_LE(top_gap, 4);
    } else {
      EXPECT_GT(top_gap, 4);
    }
  }
}

}  // namespace
