// The main dialog over a real tree: what the notebook shows, the enable
// rules, Reset, preferences and the whole program's start-up failures.
#include "notebook_values.h"
#include "settings_io.h"
#include "shell_main.h"
#include "shell_session.h"
#include "shell_state.h"
#include "shl_res.h"

namespace {

class main_window_test : public shell_session {};

TEST_F(main_window_test, InitialValuesAndProfileTogglesAreShown) {
  // The settings are changed before open(), which writes the tree once more and so brings them
  // into the profile the shell reads. SetUp() has already written it with the earlier values.
  fixture.tree.settings.number("ADOPTID", 1);
  fixture.tree.settings.number("CHKID", 0);
  fixture.tree.settings.number("AUTOADOPT", 0);
  fixture.tree.settings.number("VIRKILL", 1);
  open();
  EXPECT_TRUE(ticked(SHL_P4_GET_DIZ));
  EXPECT_FALSE(ticked(SHL_P4_CHECK_DIZ));
  EXPECT_TRUE(ticked(SHL_P4_ADOPT));       // AUTOADOPT 0: new files are adopted
  EXPECT_TRUE(ticked(SHL_P4_VIRUS_KILL));
  EXPECT_TRUE(ticked(SHL_P2_FULL));
  EXPECT_FALSE(ticked(SHL_P2_SPECIAL));
  EXPECT_TRUE(ticked(SHL_P3_PICDESC));     // picture comments are taken
  EXPECT_EQ(shell().boards.size(), 3u);
  EXPECT_EQ(shell().options.tracked_start, 1);
  EXPECT_EQ(shell().options.tracked_end, 2);
}

TEST_F(main_window_test, EnableRulesFollowTheBoxes) {
  open();
  EXPECT_FALSE(enabled(SHL_P2_DAYS));
  tick(SHL_P2_NEW, true);
  EXPECT_TRUE(enabled(SHL_P2_DAYS));
  EXPECT_FALSE(enabled(SHL_P1_START));
  tick(SHL_P1_USE_RANGE, true);
  EXPECT_TRUE(enabled(SHL_P1_START));
  EXPECT_TRUE(enabled(SHL_P1_END));
  // The selection takes precedence over the range: the range box is disabled together with both
  // spins, although it was ticked just before.
  tick(SHL_P1_USE_SELECTION, true);
  EXPECT_FALSE(enabled(SHL_P1_USE_RANGE));
  EXPECT_FALSE(enabled(SHL_P1_START));
  EXPECT_FALSE(enabled(SHL_P1_END));
}

TEST_F(main_window_test, RangeSpinsNeverCross) {
  open();
  tick(SHL_P1_USE_RANGE, true);
  HWND page = page_of(SHL_P1_END);
  // The end has to be raised first. While it is 2 the start cannot go above 1, because the start's
  // upper limit is the end less one.
  zpm::test::spin(WinWindowFromID(page, SHL_P1_END), 48);  // from 2 to 50
  EXPECT_EQ(shell().options.tracked_end, 50);
  zpm::test::spin(WinWindowFromID(page, SHL_P1_START), 48);  // from 1 to 49
  EXPECT_EQ(spin_value(SHL_P1_START), 49);
  EXPECT_EQ(shell().options.tracked_start, 49);
  // Each spin now bounds the other: start 1..49, end 50..800.
  LONG high = 0, low = 0;
  // The message takes the address for the upper limit first and the one for the lower limit
  // second.
  WinSendDlgItemMsg(page, SHL_P1_START, SPBM_QUERYLIMITS, MPFROMP(&high), MPFROMP(&low));
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 49);
  WinSendDlgItemMsg(page, SHL_P1_END, SPBM_QUERYLIMITS, MPFROMP(&high), MPFROMP(&low));
  EXPECT_EQ(low, 50);
  EXPECT_EQ(high, 800);
}

TEST_F(main_window_test, ResetShowsStoredValuesAfterAnswerYes) {
  open();
  tick(SHL_P2_SPECIAL, true);
  tick(SHL_P3_RESOLUTION, true);
  // Answers are used in order: the first Reset gets No and must leave the boxes as they are, the
  // second gets Yes and brings back the initial values.
  zpm::test::answer_message_boxes({MBID_NO, MBID_YES});
  menu(SHL_MN_RESET);
  EXPECT_TRUE(ticked(SHL_P2_SPECIAL));
  menu(SHL_MN_RESET);
  EXPECT_FALSE(ticked(SHL_P2_SPECIAL));
  EXPECT_FALSE(ticked(SHL_P3_RESOLUTION));
  EXPECT_TRUE(ticked(SHL_P2_FULL));
}

TEST_F(main_window_test, PreferencesAreWrittenOnOkOnly) {
  open();
  // This answers the file dialog that the select button opens. The chosen name stays in memory
  // even after Cancel, while nothing is written to the profile.
  zpm::test::answer_file_dialogs({{DID_OK, "D:\\nightly.zns"}});
  zpm::test::when_dialog(SHL_DLG_SETTINGS, [](HWND d) {
    zpm::test::click(d, SHL_ST_SELECT);
    zpm::test::click(d, SHL_ST_LOG);
    zpm::test::click(d, DID_CANCEL);
  });
  menu(SHL_MN_CONFIGURE);
  EXPECT_EQ(shell().preferences.def_sets, "D:\\nightly.zns");  // kept for the next opening
  HINI ini = PrfOpenProfile(hab, "D:\\zarno\\ZARNO.INI");
  ULONG size = 0;
  // A failed size query means that the key is absent, so Cancel wrote no Log entry.
  EXPECT_FALSE(PrfQueryProfileSize(ini, "ZNShell", "Log", &size));
  PrfCloseProfile(ini);

  zpm::test::when_dialog(SHL_DLG_SETTINGS, [](HWND d) {
    // One click has to turn Log on. Had the click before Cancel been kept, this one would turn it
    // off again and the value read below would be 0.
    zpm::test::click(d, SHL_ST_LOG);
    zpm::test::click(d, DID_OK);
  });
  menu(SHL_MN_CONFIGURE);
  ini = PrfOpenProfile(hab, "D:\\zarno\\ZARNO.INI");
  char block[129] = {};
  // The size is the room in the buffer on entry and the stored length on return, so it is set
  // again before each query. The buffer's extra byte keeps the text terminated even if all 128 are
  // in use.
  size = 128;
  ASSERT_TRUE(PrfQueryProfileData(ini, "ZNShell", "Def-Sets", block, &size));
  EXPECT_EQ(size, 128u);
  EXPECT_STREQ(block, "D:\\nightly.zns");
  std::int32_t log = 0;
  size = 4;
  ASSERT_TRUE(PrfQueryProfileData(ini, "ZNShell", "Log", &log, &size));
  EXPECT_EQ(log, 1);
  PrfCloseProfile(ini);
}

TEST_F(main_window_test, MissingDefaultSettingsFileShowsLoadErrorAndInitialValues) {
  HINI ini = PrfOpenProfile(hab, "D:\\zarno\\ZARNO.INI");
  char block[128] = "D:\\gone.zns";
  PrfWriteProfileData(ini, "ZNShell", "Def-Sets", block, sizeof block);
  PrfCloseProfile(ini);
  zpm::test::answer_message_boxes({MBID_OK});
  // The fixture is called directly because open() would first write the tree again, after Def-Sets
  // has been put into its profile.
  dlg = fixture.open_main(hab);
  ASSERT_NE(dlg, 0u);
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_EQ(box_texts()[0], "Unable to open File D:\\gone.zns");
  EXPECT_TRUE(ticked(SHL_P2_FULL));
}

TEST_F(main_window_test, ProgramEndsWithFiveWithoutInstallationOrProfile) {
  // Here the user profile has no INSTDIR. The program ends without a box, which the count of 1
  // after the second run confirms, since the log is not cleared in between.
  ASSERT_TRUE(zt::write_bytes(fixture.tree.user_ini_path(), "[ZARNO]\n"));
  EXPECT_EQ(shell_main(), 5);

  ASSERT_TRUE(zt::write_user_profile(fixture.tree.user_ini_path(), "D:\\zarno"));
  fixture.tree.settings.erase("TMPDIR");
  // The file is emptied first so that nothing of the copy written by SetUp(), TMPDIR included, is
  // left in it.
  ASSERT_TRUE(zt::write_bytes(fixture.tree.ini_path(), ""));
  ASSERT_TRUE(fixture.tree.settings.write(fixture.tree.ini_path()));
  zpm::test::answer_message_boxes({MBID_OK});
  EXPECT_EQ(shell_main(), 5);
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_NE(box_texts()[0].find("Terminating program !!"), std::string::npos);
}

TEST_F(main_window_test, WholeProgramRunsItsLoopAndQuitsAfterYes) {
  zpm::test::answer_message_boxes({MBID_NO, MBID_YES});
  // The handler acts from inside the running program: closing asks first and is answered No, so
  // the loop goes on. Quit is posted, not sent, and is therefore handled by the program's own
  // loop, where Yes ends it.
  zpm::test::when_dialog(0, [](HWND) {
    HWND main = shell().main_dialog;
    zpm::test::close_window(main);                 // No: stays
    WinPostMsg(main, WM_COMMAND, MPFROMSHORT(SHL_MN_QUIT), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  });
  EXPECT_EQ(shell_main(), 1);
  ASSERT_EQ(box_texts().size(), 2u);
  EXPECT_EQ(box_texts()[1], "Are you sure you want to quit?");
  // Save_Pos is 1 when absent: the position was saved at quit.
  HINI ini = PrfOpenProfile(hab, "D:\\zarno\\ZARNO.INI");
  ULONG size = 0;
  EXPECT_TRUE(PrfQueryProfileSize(ini, "ZNShell", "WindowSize", &size));
  EXPECT_EQ(size, 36u);
  PrfCloseProfile(ini);
}

}  // namespace
