// Lists and combination boxes by keyboard: the keys move the selection
// (a single-selection list, a drop-down list) or the focus mark (a
// multiple-selection list, where Space picks), Enter on a line is the
// list's, Alt+Down opens a drop-down list, and the keys a control has no
// use for go on to its dialog.
#include <algorithm>
#include "headless_session.h"

namespace {

using fixture::event;

struct press {
  USHORT vk;
  USHORT flags = 0;
};

class list_keys_test : public headless_session {
 protected:
  void SetUp() override {
    headless_session::SetUp();
    reopen();
  }
  // The dialog afresh, with nothing selected, for the next case.
  void reopen() {
    if (dlg_) WinDestroyWindow(dlg_);
    dlg_ = WinLoadDlg(HWND_DESKTOP, 0, fixture::lists_proc, 0, fixture::dlg_lists, nullptr);
    WinShowWindow(dlg_, TRUE);
  }
  void select(USHORT id, SHORT line) {
    if (line != LIT_NONE) WinSendDlgItemMsg(dlg_, id, LM_SELECTITEM, MPFROMSHORT(line), MPFROMSHORT(TRUE));
  }
  // The keys go where the input focus is, as typed.
  void type(USHORT id, const std::vector<press>& keys) {
    WinSetFocus(HWND_DESKTOP, item(dlg_, id));
    for (const press& p : keys) zpm::test::key(WinQueryFocus(HWND_DESKTOP), p.vk, p.flags);
  }
  std::vector<SHORT> selected(USHORT id) {
    std::vector<SHORT> out;
    for (SHORT at = LIT_FIRST;;) {
      at = static_cast<SHORT>(
          SHORT1FROMMR(WinSendDlgItemMsg(dlg_, id, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(at)), MPVOID)));
      if (at == LIT_NONE) return out;
      out.push_back(at);
    }
  }
  bool showing(USHORT id) { return WinSendDlgItemMsg(dlg_, id, CBM_ISLISTSHOWING, MPVOID, MPVOID) != nullptr; }
  HWND dlg_ = 0;
};

TEST_F(list_keys_test, KeysMoveTheSelectionOrTheFocusMark) {
  using fixture::id_level;
  using fixture::id_multiple;
  using fixture::id_name_combo;
  using fixture::id_single;
  struct row {
    const char* what;
    USHORT id;
    SHORT start;  // selected by the program first; LIT_NONE for nothing
    std::vector<press> keys;
    std::vector<SHORT> selected;
  };
  const row rows[] = {
      {"Down with nothing selected selects the first line", id_single, LIT_NONE, {{VK_DOWN}}, {0}},
      {"Up with nothing selected selects the first line", id_single, LIT_NONE, {{VK_UP}}, {0}},
      {"Down moves on by one", id_single, 3, {{VK_DOWN}, {VK_DOWN}}, {5}},
      {"Up moves back by one", id_single, 3, {{VK_UP}}, {2}},
      {"Up stays on the first line", id_single, 0, {{VK_UP}}, {0}},
      {"Down stays on the last line", id_single, 29, {{VK_DOWN}}, {29}},
      {"Home goes to the first line", id_single, 10, {{VK_HOME}}, {0}},
      {"End goes to the last line", id_single, 10, {{VK_END}}, {29}},
      {"End with nothing selected", id_single, LIT_NONE, {{VK_END}}, {29}},
      {"PgDn goes to the foot of the lines shown", id_single, 0, {{VK_PAGEDOWN}}, {5}},
      {"PgDn again goes a page on", id_single, 0, {{VK_PAGEDOWN}, {VK_PAGEDOWN}}, {10}},
      {"PgDn stops at the last line", id_single, 27, {{VK_PAGEDOWN}}, {29}},
      {"PgUp goes a page back", id_single, 29, {{VK_PAGEUP}}, {24}},
      {"PgUp stops at the first line", id_single, 2, {{VK_PAGEUP}}, {0}},
      {"Space keeps the line selected", id_single, 4, {{VK_SPACE}}, {4}},
      {"Ctrl+Down is not the list's", id_single, 3, {{VK_DOWN, KC_CTRL}}, {3}},
      {"Alt+Down is not a list box's", id_single, 3, {{VK_DOWN, KC_ALT}}, {3}},
      {"the mark moves without selecting", id_multiple, LIT_NONE, {{VK_DOWN}, {VK_DOWN}, {VK_END}}, {}},
      {"Space picks the line of the mark", id_multiple, LIT_NONE, {{VK_DOWN}, {VK_DOWN}, {VK_SPACE}}, {1}},
      {"Space again lets it go", id_multiple, LIT_NONE, {{VK_DOWN}, {VK_SPACE}, {VK_SPACE}}, {}},
      {"lines picked stay while the mark moves", id_multiple, LIT_NONE,
       {{VK_DOWN}, {VK_SPACE}, {VK_DOWN}, {VK_DOWN}, {VK_SPACE}, {VK_HOME}}, {0, 2}},
      {"the mark starts on the line the program selected", id_multiple, 3, {{VK_DOWN}, {VK_SPACE}}, {3, 4}},
      {"Down in a drop-down list takes the first level", id_level, LIT_NONE, {{VK_DOWN}}, {0}},
      {"Down takes the next level", id_level, 1, {{VK_DOWN}}, {2}},
      {"Up takes the level before", id_level, 1, {{VK_UP}}, {0}},
      {"End takes the last level", id_level, 0, {{VK_END}}, {3}},
      {"Alt+Down opens the list and leaves the level", id_level, 1, {{VK_DOWN, KC_ALT}}, {1}},
      {"Down in the open list moves on", id_level, 1, {{VK_DOWN, KC_ALT}, {VK_DOWN}}, {2}},
      {"Down in a drop-down box's field takes the first name", id_name_combo, LIT_NONE, {{VK_DOWN}}, {0}},
      {"Home and End are its field's", id_name_combo, 1, {{VK_HOME}, {VK_END}}, {1}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    reopen();
    select(r.id, r.start);
    type(r.id, r.keys);
    EXPECT_EQ(selected(r.id), r.selected);
    zpm::test::pump();
    EXPECT_TRUE(WinIsWindowVisible(dlg_)) << "a key went on to the dialog";
  }
}

// The line a key selects is notified, and a drop-down list shows it in its
// field.
TEST_F(list_keys_test, ASelectionByKeyIsNotified) {
  type(fixture::id_single, {{VK_DOWN}});
  type(fixture::id_level, {{VK_DOWN}, {VK_DOWN}});
  EXPECT_EQ(text(item(dlg_, fixture::id_level)), "NORMAL");
  const std::vector<event> heard = fixture::events();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), event{WM_CONTROL, fixture::id_single, LN_SELECT}), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), event{WM_CONTROL, fixture::id_level, CBN_LBSELECT}), 2);
}

// Alt+Down, Alt+Up and F4 open and close a drop-down list; Enter and Esc
// close an open list and are not the dialog's then.
TEST_F(list_keys_test, ADropDownListOpensAndClosesByKey) {
  struct row {
    const char* what;
    std::vector<press> keys;
    bool showing;
  };
  const row rows[] = {
      {"Alt+Down opens", {{VK_DOWN, KC_ALT}}, true},
      {"F4 opens", {{VK_F4}}, true},
      {"Alt+Up closes", {{VK_DOWN, KC_ALT}, {VK_UP, KC_ALT}}, false},
      {"F4 closes", {{VK_F4}, {VK_F4}}, false},
      {"Enter closes", {{VK_DOWN, KC_ALT}, {VK_ENTER}}, false},
      {"Esc closes", {{VK_DOWN, KC_ALT}, {VK_ESC}}, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    reopen();
    type(fixture::id_level, r.keys);
    zpm::test::pump();
    EXPECT_EQ(showing(fixture::id_level), r.showing);
    EXPECT_EQ(fixture::events().size() > 0 ? fixture::events().front() : event{},
              (event{WM_CONTROL, fixture::id_level, CBN_SHOWLIST}));
    EXPECT_TRUE(WinIsWindowVisible(dlg_)) << "a key went on to the dialog";
  }
}

// A program shows a drop-down list's value by the text of its field, which
// selects no line: the list drops with that value marked, the keys step on
// from it, and the focus stays on the box when the list closes.
TEST_F(list_keys_test, ADropDownListStartsAtTheValueItsFieldShows) {
  struct row {
    const char* what;
    std::vector<press> keys;
    const char* shown;  // in the field afterwards
    bool showing;
  };
  const row rows[] = {
      {"F4 drops the list with the value marked", {{VK_F4}}, "PRIVIL", true},
      {"F4, Down, Enter takes the level after it", {{VK_F4}, {VK_DOWN}, {VK_ENTER}}, "SYSOP", false},
      {"F4, Up, Enter takes the level before it", {{VK_F4}, {VK_UP}, {VK_ENTER}}, "NORMAL", false},
      {"Alt+Down, Down, Enter likewise", {{VK_DOWN, KC_ALT}, {VK_DOWN}, {VK_ENTER}}, "SYSOP", false},
      {"F4, Escape keeps the value", {{VK_F4}, {VK_ESC}}, "PRIVIL", false},
      {"Down in the closed box takes the level after it", {{VK_DOWN}}, "SYSOP", false},
      {"Up in the closed box takes the level before it", {{VK_UP}}, "NORMAL", false},
      {"F4, Enter keeps the value", {{VK_F4}, {VK_ENTER}}, "PRIVIL", false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    reopen();
    const HWND level = item(dlg_, fixture::id_level);
    WinSetDlgItemText(dlg_, fixture::id_level, "PRIVIL");
    type(fixture::id_level, r.keys);
    zpm::test::pump();
    EXPECT_EQ(text(item(dlg_, fixture::id_level)), r.shown);
    EXPECT_EQ(showing(fixture::id_level), r.showing);
    const SHORT line = static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(
        dlg_, fixture::id_level, LM_SEARCHSTRING, MPFROM2SHORT(0, LIT_FIRST), MPFROMP(r.shown))));
    EXPECT_EQ(selected(fixture::id_level), std::vector<SHORT>{line});
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), level) << "the focus left the box";
    EXPECT_TRUE(WinIsWindowVisible(dlg_)) << "a key went on to the dialog";
  }
}

// Enter on a line is the list's (LN_ENTER, as a double click); with no
// line selected, and in a combination box, it presses the default button.
TEST_F(list_keys_test, EnterOnALineIsTheListsElseTheDefaultButtons) {
  struct row {
    const char* what;
    USHORT id;
    SHORT start;
    std::vector<event> heard;
  };
  const row rows[] = {
      {"a line selected", fixture::id_single, 2, {{WM_CONTROL, fixture::id_single, LN_ENTER}}},
      {"nothing selected", fixture::id_single, LIT_NONE, {{WM_COMMAND, DID_OK, CMDSRC_PUSHBUTTON}}},
      {"a level chosen", fixture::id_level, 1, {{WM_COMMAND, DID_OK, CMDSRC_PUSHBUTTON}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    reopen();
    select(r.id, r.start);
    fixture::events().clear();
    type(r.id, {{VK_ENTER}});
    zpm::test::pump();
    EXPECT_EQ(fixture::events(), r.heard);
  }
}

}  // namespace
