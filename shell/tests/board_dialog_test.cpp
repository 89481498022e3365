// The board dialog, the selection it stores and the settings files.
#include "board_dialog.h"
#include "notebook_values.h"
#include "settings_file.h"
#include "shell_session.h"
#include "shell_state.h"
#include "shl_res.h"

namespace {

// Adds to the shared session the means to read and select lines in the board dialog's list box,
// working through the dialog's window rather than through the stored options.
class board_dialog_test : public shell_session {
 protected:
  std::vector<std::string> list_lines(HWND d) {
    std::vector<std::string> lines;
    SHORT n = static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(d, SHL_BS_LIST, LM_QUERYITEMCOUNT, MPVOID, MPVOID)));
    for (SHORT i = 0; i < n; ++i) {
      char text[128] = {};
      WinSendDlgItemMsg(d, SHL_BS_LIST, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof text), MPFROMP(text));
      lines.push_back(text);
    }
    return lines;
  }
  static void select(HWND d, SHORT line, bool on = true) {
    zpm::test::select_item(WinWindowFromID(d, SHL_BS_LIST), line, on);
  }
};

TEST_F(board_dialog_test, ExcludedBoardsGoIntoTheLineAndComeBackOnReopen) {
  open();
  fake_engine(0);
  std::vector<std::string> lines;
  // Registered before the menu command, because the dialog opens and closes inside that call. What
  // the test checks later leaves the callback by reference.
  zpm::test::when_dialog(SHL_DLG_BOARDSEL, [&](HWND d) {
    lines = list_lines(d);
    zpm::test::click(d, SHL_BS_EXCLUDE);
    select(d, 0);
    select(d, 2);
    zpm::test::click(d, DID_OK);
  });
  menu(SHL_MN_BOARDS);
  EXPECT_EQ(lines, (std::vector<std::string>{"  1 Uploads", "  7 Utilities \x84\x94\x81", " 12 Games"}));
  EXPECT_TRUE(ticked(SHL_P1_USE_SELECTION));
  // Using a selection rules out the board range, so that box is disabled.
  EXPECT_FALSE(enabled(SHL_P1_USE_RANGE));

  bool exclude_checked = false;
  std::vector<SHORT> selected;
  zpm::test::when_dialog(SHL_DLG_BOARDSEL, [&](HWND d) {
    exclude_checked = WinQueryButtonCheckstate(d, SHL_BS_EXCLUDE) != 0;
    // Each query returns the next selected line after the one passed in. LIT_FIRST starts the
    // walk, and the negative LIT_NONE ends it.
    SHORT at = LIT_FIRST;
    while ((at = static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(
                d, SHL_BS_LIST, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(at)), MPVOID)))) >= 0)
      selected.push_back(at);
    zpm::test::click(d, DID_OK);
  });
  menu(SHL_MN_BOARDS);
  EXPECT_TRUE(exclude_checked);
  EXPECT_EQ(selected, (std::vector<SHORT>{0, 2}));
  zpm::test::answer_message_boxes({MBID_OK});
  menu(SHL_MN_START);
  // Every excluded board gives its own -i followed by its number.
  EXPECT_EQ(engine_args(), "-f\n-i\n1\n-i\n12\n");
}

TEST_F(board_dialog_test, MoreThanTwoHundredSelectedKeepsTheDialogAndTheFlags) {
  // The fixture has three boards, so 198 more make 201, one above the limit. Numbers from 100
  // upwards do not clash with 1, 7 and 12.
  for (int i = 0; i < 198; ++i) {
    zt::area_record more;
    more.name = "More " + std::to_string(i);
    more.number = static_cast<std::int16_t>(100 + i);
    fixture.tree.areas.push_back(more);
  }
  open();
  ASSERT_EQ(shell().boards.size(), 201u);
  // Starts as true, so the test also fails if the callback never runs.
  bool dismissed_after_error = true;
  zpm::test::answer_message_boxes({MBID_OK});
  zpm::test::when_dialog(SHL_DLG_BOARDSEL, [&](HWND d) {
    for (SHORT i = 0; i < 201; ++i) select(d, i);
    zpm::test::click(d, DID_OK);  // sel_error, stays open
    // Waiting messages are handled first, so that a dismissal still in the queue would be seen.
    zpm::test::pump();
    dismissed_after_error = !WinIsWindow(0, d) || !WinIsWindowVisible(d);
    // Leaves 200 lines selected, which shows that the limit itself is accepted.
    select(d, 200, false);
    zpm::test::click(d, DID_OK);  // exactly 200
  });
  menu(SHL_MN_BOARDS);
  EXPECT_FALSE(dismissed_after_error);
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_EQ(box_texts()[0], "Too many boards selected !!\nMaximum number is 200 !!\n");
  // The flags are 0 or 1, so their sum is the number of selected boards.
  int count = 0;
  for (auto flag : shell().options.selected) count += flag;
  EXPECT_EQ(count, 200);
}

TEST_F(board_dialog_test, ClearThenCancelLeavesAnEmptyWorkOnSelection) {
  open();
  // Both values differ from the expected result, so the checks below cannot pass unless Clear has
  // changed them. Cancel afterwards does not bring them back.
  shell().options.selected[1] = 1;
  shell().options.selection_mode = 0;
  zpm::test::answer_message_boxes({MBID_YES, MBID_YES});
  zpm::test::when_dialog(SHL_DLG_BOARDSEL, [](HWND d) {
    zpm::test::click(d, SHL_BS_CLEAR);
    zpm::test::click(d, DID_CANCEL);
  });
  menu(SHL_MN_BOARDS);
  EXPECT_EQ(shell().options.selection_mode, 1);
  EXPECT_EQ(shell().options.selected[1], 0);
  EXPECT_FALSE(ticked(SHL_P1_USE_SELECTION));
}

TEST_F(board_dialog_test, SettingsFileRoundTripIsByteExact) {
  open();
  tick(SHL_P2_NEW, true);
  tick(SHL_P4_VIRUS_KILL, true);
  shell().options.selected[2] = 1;
  zpm::test::answer_file_dialogs({{DID_OK, "D:\\one.zns"}});
  menu(SHL_MN_SAVE);
  // Drops the first Save from the log, so that entry 0 below is the Load dialog.
  zpm::test::clear_logs();
  const std::string first = zt::read_bytes(fixture.tree / "one.zns");
  // The file may be longer than the record, since each 0x0A byte gains a 0x0D on disk.
  ASSERT_GE(first.size(), settings_record_size);

  // A fresh window, then Load and Save again.
  WinDestroyWindow(dlg);
  dlg = fixture.open_main(hab);
  // The new window starts without the tick, so the one seen after loading must come from the file.
  EXPECT_FALSE(ticked(SHL_P4_VIRUS_KILL));
  zpm::test::answer_file_dialogs({{DID_OK, "D:\\one.zns"}, {DID_OK, "D:\\two.zns"}});
  menu(SHL_MN_LOAD);
  EXPECT_TRUE(ticked(SHL_P4_VIRUS_KILL));
  EXPECT_TRUE(ticked(SHL_P2_NEW));
  EXPECT_EQ(shell().options.selected[2], 1);
  menu(SHL_MN_SAVE);
  // Loading fills the override set but saving reads the current values, so equal bytes show that
  // the toggles passed through the boxes on the way.
  EXPECT_EQ(zt::read_bytes(fixture.tree / "two.zns"), first);
  ASSERT_GE(zpm::test::file_dialogs().size(), 2u);
  EXPECT_EQ(zpm::test::file_dialogs()[0].title, "Load ZNShell-Settings");
  EXPECT_EQ(zpm::test::file_dialogs()[0].initial_file, "*.zns");
}

// A name typed without an extension is saved with .zns, so that the Load
// dialog lists it; a name with an extension of its own keeps it.
TEST_F(board_dialog_test, SaveAddsTheExtensionWhenNoneIsTyped) {
  open();
  // The third row has a dot only in its directory, which must not be taken for an extension.
  const struct {
    const char* typed;
    const char* saved;  // in the tree
  } rows[] = {{"D:\\nightly", "nightly.zns"}, {"D:\\weekly.set", "weekly.set"}, {"D:\\v1.2\\plain", "v1.2/plain.zns"}};
  ASSERT_TRUE(zt::make_dirs(fixture.tree / "v1.2"));
  for (const auto& r : rows) {
    zpm::test::answer_file_dialogs({{DID_OK, r.typed}});
    menu(SHL_MN_SAVE);
    EXPECT_TRUE(zt::file_exists(fixture.tree / r.saved)) << r.typed;
  }
  EXPECT_FALSE(zt::file_exists(fixture.tree / "nightly"));
  // None of the names existed before, so neither an overwrite question nor an error is due.
  EXPECT_TRUE(box_texts().empty());
}

TEST_F(board_dialog_test, SavingOverAFileAsksAndNoKeepsIt) {
  open();
  ASSERT_TRUE(zt::write_bytes(fixture.tree / "keep.zns", "precious"));
  // Two file dialogs are answered but only one message box: the cancelled save must not ask
  // anything.
  zpm::test::answer_file_dialogs({{DID_OK, "D:\\keep.zns"}, {DID_CANCEL, ""}});
  zpm::test::answer_message_boxes({MBID_NO});
  menu(SHL_MN_SAVE);
  menu(SHL_MN_SAVE);  // cancelled: nothing asked, nothing written
  EXPECT_EQ(zt::read_bytes(fixture.tree / "keep.zns"), "precious");
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_EQ(box_texts()[0], "File D:\\keep.zns already exists !!\nOverwrite ?");
}

TEST_F(board_dialog_test, OldVersionIsRefusedAndChangesNothing) {
  open();
  // The record has its full size, so the refusal comes from the version 0 and not from the length.
  std::string record(settings_record_size, '\0');
  record[8] = 0;  // full list 0 in a version-0 file
  ASSERT_TRUE(zt::write_bytes(fixture.tree / "old.zns", record));
  zpm::test::answer_file_dialogs({{DID_OK, "D:\\old.zns"}});
  zpm::test::answer_message_boxes({MBID_OK});
  menu(SHL_MN_LOAD);
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_EQ(box_texts()[0], "Settingsfile with to old version !!\nIgnoring contents !!");
  // The box is ticked by default, and the 0 in the refused record would have cleared it.
  EXPECT_TRUE(ticked(SHL_P2_FULL));
  EXPECT_EQ(shell().options.override_in_force, 0);
}

TEST_F(board_dialog_test, MissingBoardFileEndsTheProgramAfterSetUp) {
  // The file is there for the first window and removed before the second, so only the second
  // set-up finds it missing.
  ASSERT_TRUE(zt::write_bytes(fixture.tree / "bbs/SYSFILE.DAT", ""));
  open();
  ::remove((fixture.tree / "bbs/SYSFILE.DAT").c_str());
  WinDestroyWindow(dlg);
  // Forgets what the first window logged, so the single box counted below belongs to the second.
  zpm::test::clear_logs();
  zpm::test::answer_message_boxes({MBID_OK});
  dlg = fixture.open_main(hab);
  // The window is still created; the program ends through a quit message, not through a failed
  // load.
  ASSERT_NE(dlg, 0u);
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_EQ(box_texts()[0], "Can't open D:\\bbs\\SYSFILE.DAT !!\nTerminating program !!");
  QMSG q;
  EXPECT_FALSE(WinGetMsg(hab, &q, 0, 0, 0));  // the quit is waiting
}

}  // namespace
