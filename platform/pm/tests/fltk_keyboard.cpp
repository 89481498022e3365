// The keyboard in real windows (run under xvfb-run): keys go through
// FLTK's own dispatch to the focused widget and its window, as typed.
#include "display_keys.h"
#include <FL/Fl_Browser.H>
#include "display_session.h"

namespace {

using fixture::event;

// What the fixture heard of one message (focus moves notify too).
std::vector<event> heard(ULONG msg, USHORT from = 0) {
  // The low word of mp1 is the id of the sender for WM_CONTROL and the command for WM_COMMAND. A
  // from of 0 takes them all. The order of the log is kept, so tests can compare whole vectors and
  // catch a message sent twice.
  std::vector<event> out;
  for (const event& e : fixture::events())
    if (e.msg == msg && (from == 0 || e.lo == from)) out.push_back(e);
  return out;
}

class Keyboard : public display_session<> {
 protected:
  HWND show_main() {
    HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, fixture::main_proc, 0, fixture::dlg_main, nullptr);
    WinSetWindowPos(dlg, 0, 40, 40, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
    settle();
    // Drops whatever loading and showing the dialog logged, so that a test sees only what its own
    // keys caused.
    fixture::events().clear();
    return dlg;
  }
  // Tab until the focus is on the control; false when it never gets there.
  bool tab_to(HWND control) {
    // The bound of 40 ends the loop when the control is not in the tab order, instead of going
    // round for ever.
    for (int i = 0; i < 40 && focused() != control; ++i) press_key(FL_Tab, 0, "\t");
    return focused() == control;
  }
};

TEST_F(Keyboard, EnterPressesThePushButtonTabbedTo) {
  struct row {
    const char* what;
    USHORT button;
  };
  for (const row& r : {row{"Cancel", DID_CANCEL}, row{"Help", fixture::id_help}, row{"OK", DID_OK}}) {
    SCOPED_TRACE(r.what);
    // A fresh dialog for each row, since OK and Cancel dismiss it.
    HWND dlg = show_main();
    ASSERT_TRUE(tab_to(WinWindowFromID(dlg, r.button)));
    press_key(FL_Enter, 0, "\r");
    // Comparing the whole vector checks three things: the button with the focus was pressed rather
    // than the default one, it was pressed as a push button, and only once.
    EXPECT_EQ(heard(WM_COMMAND), (std::vector<event>{{WM_COMMAND, r.button, CMDSRC_PUSHBUTTON}}));
    WinDestroyWindow(dlg);
  }
}

TEST_F(Keyboard, EnterInAFieldPressesTheDefaultButton) {
  HWND dlg = show_main();
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, fixture::id_entry));
  settle();
  EXPECT_EQ(focused(), WinWindowFromID(dlg, fixture::id_entry));
  press_key(FL_Enter, 0, "\r");
  EXPECT_EQ(heard(WM_COMMAND), (std::vector<event>{{WM_COMMAND, DID_OK, CMDSRC_PUSHBUTTON}}));
  WinDestroyWindow(dlg);
}

// Focus set through the API must also move the widget focus. Enter proves it: had the display kept
// its old focus, the command could not be relied on to be Cancel's.
TEST_F(Keyboard, FocusTheProgramSetsReachesTheDisplay) {
  HWND dlg = show_main();
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, DID_CANCEL));
  settle();
  EXPECT_EQ(focused(), WinWindowFromID(dlg, DID_CANCEL));
  press_key(FL_Enter, 0, "\r");
  EXPECT_EQ(heard(WM_COMMAND), (std::vector<event>{{WM_COMMAND, DID_CANCEL, CMDSRC_PUSHBUTTON}}));
  WinDestroyWindow(dlg);
}

// The id of the page on top, to be compared with the ids from nth_page_id; it is not a page
// number.
ULONG top_page(HWND book) {
  return LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_TOP, 0)));
}

TEST_F(Keyboard, NotebookTabsTakeTheFocusAndTurnByKeys) {
  HWND dlg = show_main();
  HWND book = WinWindowFromID(dlg, fixture::id_notebook);
  const ULONG one = zpm::test::nth_page_id(book, 1), two = zpm::test::nth_page_id(book, 2);
  ASSERT_TRUE(tab_to(book));
  // Right and Down go a page forward, Left and Up a page back. The four keys give two, one, two,
  // one.
  press_key(FL_Right);
  EXPECT_EQ(top_page(book), two);
  EXPECT_EQ(focused(), book);
  press_key(FL_Up);
  EXPECT_EQ(top_page(book), one);
  press_key(FL_Down);
  EXPECT_EQ(top_page(book), two);
  press_key(FL_Left);
  EXPECT_EQ(top_page(book), one);
  // One notification for each of the four turns and no other from the notebook. Checked before the
  // Ctrl keys below, which would add more.
  EXPECT_EQ(heard(WM_CONTROL, fixture::id_notebook),
            std::vector<event>(4, {WM_CONTROL, fixture::id_notebook, BKN_PAGESELECTED}));

  // Tab goes into the page shown; Ctrl+PgDn there turns the page and puts
  // the focus back on the tabs; Ctrl+PgUp turns back.
  press_key(FL_Tab, 0, "\t");
  // Either control of the page will do; the test does not depend on which one comes first.
  HWND on_page = focused();
  EXPECT_TRUE(on_page == WinWindowFromID(fixture::page_one, fixture::id_page_check) ||
              on_page == WinWindowFromID(fixture::page_one, fixture::id_page_entry));
  press_key(FL_Page_Down, FL_CTRL);
  EXPECT_EQ(top_page(book), two);
  EXPECT_EQ(focused(), book);
  press_key(FL_Page_Up, FL_CTRL);
  EXPECT_EQ(top_page(book), one);
  WinDestroyWindow(dlg);
}

// Ctrl+PgDn / Ctrl+PgUp turn the page from every control of the notebook,
// an entry field (which would take the keys itself) included.
TEST_F(Keyboard, CtrlPageKeysTurnThePageFromEveryControlOfIt) {
  for (const USHORT id : {fixture::id_page_entry, fixture::id_page_check}) {
    SCOPED_TRACE(id);
    HWND dlg = show_main();
    HWND book = WinWindowFromID(dlg, fixture::id_notebook);
    const ULONG one = zpm::test::nth_page_id(book, 1), two = zpm::test::nth_page_id(book, 2);
    // Looked up after show_main, because each new dialog sets page_one again at WM_INITDLG; a
    // handle from the previous round would be stale.
    HWND control = WinWindowFromID(fixture::page_one, id);
    WinSetFocus(HWND_DESKTOP, control);
    settle();
    // Without this check the keys might go to the tabs, and the page would turn without the
    // control being tested.
    ASSERT_EQ(focused(), control);
    press_key(FL_Page_Down, FL_CTRL);
    EXPECT_EQ(top_page(book), two);
    // The first turn has put the focus on the tabs, so this key is sent from there and not from
    // the control.
    press_key(FL_Page_Up, FL_CTRL);
    EXPECT_EQ(top_page(book), one);
    WinDestroyWindow(dlg);
  }
}

// Adds the menu bar to the dialog and starts with the focus in an entry field, so the menu keys
// have to get past a widget that takes typed text.
class MenuKeys : public Keyboard {
 protected:
  HWND show_with_menu() {
    HWND dlg = show_main();
    WinLoadMenu(dlg, 0, fixture::menu_main);
    HWND bar = WinWindowFromID(dlg, FID_MENU);
    // The mask names MIA_DISABLED and the new value is 0, which enables the item; a disabled one
    // would send no command.
    WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(fixture::id_help_menu, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
    WinSendMsg(dlg, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), MPVOID);
    settle();
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, fixture::id_entry));
    settle();
    // Cleared a second time, as moving the focus to the field logs notifications of its own.
    fixture::events().clear();
    return dlg;
  }
};

TEST_F(MenuKeys, AltAndTheUnderlinedLetterChooseACommandItemOfTheBar) {
  HWND dlg = show_with_menu();
  press_key('h', FL_ALT, "h");
  // CMDSRC_MENU and the menu item's id tell this from the Help push button, which has an id of its
  // own.
  EXPECT_EQ(heard(WM_COMMAND), (std::vector<event>{{WM_COMMAND, fixture::id_help_menu, CMDSRC_MENU}}));
  WinDestroyWindow(dlg);
}

// F10 opens the first menu; Down and Enter there choose its first item.
TEST_F(MenuKeys, F10OpensTheFirstMenu) {
  HWND dlg = show_with_menu();
  bool opened = false;
  // Arranged before the key is pressed, because the open menu runs a loop of its own and needs its
  // keys from inside it. The flag shows that a menu really came up.
  down_and_enter_in_popup_later(&opened);
  press_key(FL_F + 10);
  EXPECT_TRUE(opened);
  EXPECT_EQ(heard(WM_COMMAND), (std::vector<event>{{WM_COMMAND, fixture::id_open, CMDSRC_MENU}}));
  WinDestroyWindow(dlg);
}

// Lists and combination boxes take their keys in the model: the widgets
// show what the keys did.
class ListKeys : public Keyboard {
 protected:
  HWND show_lists() {
    HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, fixture::lists_proc, 0, fixture::dlg_lists, nullptr);
    WinSetWindowPos(dlg, 0, 40, 40, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
    settle();
    fixture::events().clear();
    return dlg;
  }
  // The first selected line counted from 0, or a negative number when none is selected; the cast
  // to SHORT keeps that sign. For a multiple-selection list it is the topmost selected line.
  static SHORT selected(HWND dlg, USHORT id) {
    return static_cast<SHORT>(SHORT1FROMMR(
        WinSendDlgItemMsg(dlg, id, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), MPVOID)));
  }
  // Reaches through the model's window to the FLTK widget that shows it. Null when the handle is
  // unknown, has no peer or belongs to another kind of widget, so callers check it first.
  static Fl_Browser* browser(HWND control) {
    zpm::window* w = zpm::find(control);
    return w && w->peer ? dynamic_cast<Fl_Browser*>(zpm::fltk::peer_of(*w)->widget) : nullptr;
  }
};

TEST_F(ListKeys, NavigationKeysMoveTheSelectionShown) {
  HWND dlg = show_lists();
  HWND list = WinWindowFromID(dlg, fixture::id_single);
  ASSERT_TRUE(tab_to(list));
  Fl_Browser* b = browser(list);
  ASSERT_NE(b, nullptr);
  struct row {
    int key;
    SHORT line;
  };
  // -1: a page on, more than one line.
  for (const row& r : {row{FL_Down, 0}, row{FL_Down, 1}, row{FL_End, 29}, row{FL_Home, 0}, row{FL_Page_Down, -1},
                       row{FL_Page_Up, 0}}) {
    SCOPED_TRACE(r.key);
    press_key(r.key);
    if (r.line >= 0) EXPECT_EQ(selected(dlg, fixture::id_single), r.line);
    else EXPECT_GT(selected(dlg, fixture::id_single), 1);
    EXPECT_EQ(b->value(), selected(dlg, fixture::id_single) + 1);
    // The list is shorter than its 30 lines, so it must have scrolled to keep the selected one in
    // view.
    EXPECT_TRUE(b->displayed(b->value()));
    EXPECT_EQ(focused(), list);
  }
  EXPECT_TRUE(heard(WM_COMMAND).empty());
  WinDestroyWindow(dlg);
}

TEST_F(ListKeys, SpacePicksALineOfAMultipleSelectionList) {
  HWND dlg = show_lists();
  HWND list = WinWindowFromID(dlg, fixture::id_multiple);
  WinSetFocus(HWND_DESKTOP, list);
  settle();
  for (int key : {int{FL_Down}, int{FL_Down}, int{' '}, int{FL_Down}, int{FL_Down}, int{' '}}) press_key(key, 0, key == ' ' ? " " : "");
  Fl_Browser* b = browser(list);
  ASSERT_NE(b, nullptr);
  std::vector<int> shown;
  for (int line = 1; line <= b->size(); ++line)
    if (b->selected(line)) shown.push_back(line - 1);
  EXPECT_EQ(shown, (std::vector<int>{1, 3}));
  // The model agrees with the widget: its first selected line is 1.
  EXPECT_EQ(selected(dlg, fixture::id_multiple), 1);
  EXPECT_TRUE(heard(WM_COMMAND).empty());
  WinDestroyWindow(dlg);
}

// Down in the field of a drop-down list takes the next level; Alt+Down
// opens the list, where Down and Enter choose. The box is one tab stop.
TEST_F(ListKeys, DropDownListByKeys) {
  HWND dlg = show_lists();
  HWND level = WinWindowFromID(dlg, fixture::id_level);
  ASSERT_TRUE(tab_to(level));
  // Nothing is selected yet, so this takes level 0. The open list then starts from there, and its
  // one Down leads to level 1, "NORMAL".
  press_key(FL_Down);
  EXPECT_EQ(selected(dlg, fixture::id_level), 0);
  bool opened = false;
  down_and_enter_in_popup_later(&opened);
  press_key(FL_Down, FL_ALT);
  EXPECT_TRUE(opened);
  EXPECT_EQ(selected(dlg, fixture::id_level), 1);
  char text[16] = "";
  WinQueryDlgItemText(dlg, fixture::id_level, sizeof text, text);
  EXPECT_STREQ(text, "NORMAL");
  // A null result means false: choosing a line has closed the list.
  EXPECT_EQ(WinSendDlgItemMsg(dlg, fixture::id_level, CBM_ISLISTSHOWING, MPVOID, MPVOID), nullptr);
  EXPECT_EQ(focused(), level);
  press_key(FL_Tab, 0, "\t");
  EXPECT_NE(focused(), level);
  // The Enter that chose the line must not also press the default button.
  EXPECT_TRUE(heard(WM_COMMAND).empty());
  WinDestroyWindow(dlg);
}

}  // namespace
