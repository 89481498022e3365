// The quit flow: which question comes, what each answer does to the
// profile, and whether the editor ends.
#include "editor_session.h"
#include "main_window.h"
#include "stp_res.h"

namespace {

// The two ways to leave the editor; both are expected to lead to the same questions.
enum class how { quit_button, close_window };

// One quit attempt: the state before it, the way taken, the answer given and the outcome expected.
// ends and saved are separate, because No to unsaved changes ends the editor without storing them.
struct quit_case {
  const char* name;
  bool edit;              // change a value first
  bool drop_version;      // profile without VERSION
  how way;
  ULONG answer;           // to the question
  const char* question;   // title and first words of the box
  bool ends;
  bool saved;             // the edited value reached the profile
};

// With changes pending, Yes saves and ends, No only ends and Cancel stays; without any, Yes ends
// and No stays. The last case edits nothing, yet a profile without VERSION must still count as
// changed.
const quit_case quit_cases[] = {
    {"UnchangedYesEnds", false, false, how::quit_button, MBID_YES, "Are you sure", true, false},
    {"UnchangedNoStays", false, false, how::quit_button, MBID_NO, "Are you sure", false, false},
    {"ChangedYesSavesAndEnds", true, false, how::quit_button, MBID_YES, "Changes not saved", true, true},
    {"ChangedNoEndsWithoutSaving", true, false, how::quit_button, MBID_NO, "Changes not saved", true, false},
    {"ChangedCancelStays", true, false, how::quit_button, MBID_CANCEL, "Changes not saved", false, false},
    {"CloseIsQuit", true, false, how::close_window, MBID_YES, "Changes not saved", true, true},
    {"CloseUnchangedNoStays", false, false, how::close_window, MBID_NO, "Are you sure", false, false},
    {"NoVersionAsksToSave", false, true, how::quit_button, MBID_NO, "Changes not saved", true, false},
};

void PrintTo(const quit_case& c, std::ostream* os) { *os << c.name; }

class editor_quit : public editor_session, public ::testing::WithParamInterface<quit_case> {};

// PM_NOREMOVE leaves the WM_QUIT in the queue, so looking for it does not keep the editor's own
// message loop from ending.
bool quit_pending() {
  QMSG q;
  return WinPeekMsg(pm_program().hab, &q, 0, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

// Writes the profile, lets the editor start on it, quits once and compares question, outcome and
// file.
TEST_P(editor_quit, AnswersDecide) {
  const quit_case& c = GetParam();
  if (c.drop_version) tree->settings.erase("VERSION");
  ASSERT_TRUE(tree->write());
  // Taken before the editor starts, so any write during the run would show in the comparison at
  // the end.
  const std::string before = zt::read_bytes(tree->ini_path());
  // Answers are used in the order the boxes appear, and the reader's box at start comes before the
  // quit question.
  std::vector<ULONG> answers;
  if (c.drop_version) answers.push_back(MBID_OK);  // the reader's "Broken configfile" box
  answers.push_back(c.answer);
  zpm::test::answer_message_boxes(answers);
  bool ended = false;
  std::string shown_after;
  int code = run_editor_on_disk([&](HWND main) {
    if (c.edit) type(1, STP_P1_BBS, "Changed Box");
    if (c.way == how::quit_button) zpm::test::click(main, STP_MAIN_QUIT);
    else zpm::test::close_window(main);
    zpm::test::pump();
    ended = quit_pending();
    // Has to be read while the editor still runs, as the controls are gone afterwards.
    shown_after = text_of(control(1, STP_P1_BBS));
  });
  // 1 is TRUE from WinTerminate, the status of a normal end, also in the cases where the answer
  // kept the editor open.
  EXPECT_EQ(code, 1);
  EXPECT_EQ(ended, c.ends);
  const auto& boxes = zpm::test::message_boxes();
  ASSERT_EQ(boxes.size(), answers.size());
  // rfind from position 0 can match only at the very start, so this tests a prefix.
  EXPECT_EQ(boxes.back().text.rfind(c.question, 0), 0u) << boxes.back().text;
  EXPECT_EQ(boxes.back().title, "Quit");
  if (c.saved) {
    // 11 characters and the NUL that a string key is stored with, 12 bytes.
    EXPECT_EQ(stored("BOXNAME"), std::string("Changed Box\0", 12));
  } else {
    EXPECT_NE(stored("BOXNAME"), std::string("Changed Box\0", 12));
    if (c.edit && !c.ends) {
      EXPECT_EQ(shown_after, "Changed Box");  // the change is still on screen
    }
  }
  // An answer that keeps the editor open must not touch the file at all.
  if (!c.saved && !c.ends) {
    EXPECT_EQ(zt::read_bytes(tree->ini_path()), before);  // not even the position
  }
}

INSTANTIATE_TEST_SUITE_P(flow, editor_quit, ::testing::ValuesIn(quit_cases),
                         [](const auto& info) { return std::string(info.param.name); });

class editor_position : public editor_session {};

// Quits with unchanged settings, so the position is written by the quit itself and not by a Save.
TEST_F(editor_position, QuitKeepsThePositionOnlyWhileSavePosIsSet) {
  // Save_Pos absent counts as 1.
  zpm::test::answer_message_boxes({MBID_YES});
  run_editor([&](HWND main) {
    zpm::test::click(main, STP_MAIN_QUIT);
    zpm::test::pump();
  });
  EXPECT_EQ(stored("ZNSetup", "WindowSize").size(), 36u);
  EXPECT_EQ(stored("ZNSetup", "RestoreValues").size(), 12u);
}

// Save_Pos goes into the profile when the dialog is closed with OK, not at Quit, hence the check
// while the editor still runs. The quit after it must then leave both position keys absent.
TEST_F(editor_position, ConfigurationDialogStoresSavePosAtOnceAndQuitThenWritesNoPosition) {
  zpm::test::answer_message_boxes({MBID_YES});
  run_editor([&](HWND main) {
    zpm::test::when_dialog(STP_DLG_SETTINGS, [](HWND dlg) {
      EXPECT_EQ(WinQueryButtonCheckstate(dlg, STP_ST_SAVEPOS), 1);
      zpm::test::click(dlg, STP_ST_SAVEPOS);
      zpm::test::click(dlg, DID_OK);
    });
    zpm::test::click(main, STP_MAIN_CONFIGURE);
    zpm::test::pump();
    EXPECT_EQ(stored("ZNSetup", "Save_Pos"), le_bytes(0));
    zpm::test::click(main, STP_MAIN_QUIT);
    zpm::test::pump();
  });
  EXPECT_EQ(stored("ZNSetup", "WindowSize"), "<absent>");
  EXPECT_EQ(stored("ZNSetup", "RestoreValues"), "<absent>");
}

// The box is cleared before Cancel, so both the profile and the state in memory must still be as
// before: no key stored, and the absent key counting as 1.
TEST_F(editor_position, CancelInTheConfigurationDialogChangesNothing) {
  run_editor([&](HWND main) {
    zpm::test::when_dialog(STP_DLG_SETTINGS, [](HWND dlg) {
      zpm::test::click(dlg, STP_ST_SAVEPOS);
      zpm::test::click(dlg, DID_CANCEL);
    });
    zpm::test::click(main, STP_MAIN_CONFIGURE);
    zpm::test::pump();
  });
  EXPECT_EQ(stored("ZNSetup", "Save_Pos"), "<absent>");
  EXPECT_EQ(editor().save_pos, 1);
}

}  // namespace
