// The editor end to end: a complete ZARNO.INI, values changed on several
// pages through the controls, Save, and the profile read back key by key.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "editor_session.h"
#include "main_window.h"
#include "profilekeys/profile_key_table.h"
#include "stp_res.h"

namespace {

class editor_save : public editor_session {
 protected:
  // Keys that no Save may touch: another application's, LASTRUN and one
  // the editor does not know.
  void write_foreign_keys() {
    HINI ini = PrfOpenProfile(0, tree->ini_path().c_str());
    ASSERT_NE(ini, 0u);
    const std::string lastrun = le_bytes(0x5F000000u);
    PrfWriteProfileData(ini, "ZARNO", "LASTRUN", lastrun.data(), 4);
    PrfWriteProfileString(ini, "ZARNO", "OWNNOTE", "kept");
    PrfWriteProfileString(ini, "ZNShell", "Def-Sets", "D:\\zarno\\night.zns");
    PrfCloseProfile(ini);
  }
  void expect_foreign_keys_kept() {
    EXPECT_EQ(stored("LASTRUN"), le_bytes(0x5F000000u));
    EXPECT_EQ(stored("OWNNOTE"), std::string("kept\0", 5));
    EXPECT_EQ(stored("ZNShell", "Def-Sets"), std::string("D:\\zarno\\night.zns\0", 19));
  }
  std::string original(const char* key) const { return tree->settings.bytes(key); }
};

TEST_F(editor_save, ChangesOnSeveralPagesAreStoredByteForByteAndTheRestIsKept) {
  ASSERT_TRUE(tree->write());
  write_foreign_keys();
  ASSERT_TRUE(zt::make_dirs(*tree / "bad2"));
  bool flag_dialog_seen = false;
  int changed_after_save = -1;
  int exit_code = run_editor_on_disk([&](HWND main) {
    type(1, STP_P1_SYSOP, "Anna \x8E" "berall");  // code page 850 stays as it is
    type(2, STP_P2_SYSFILE, "D:\\BBS");
    type(3, STP_P3_NAME, "ALL.ZIP");
    zpm::test::when_dialog(STP_DLG_FLAGS, [&](HWND dlg) {
      flag_dialog_seen = true;
      zpm::test::click(dlg, 1433);  // A0
      zpm::test::click(dlg, 1402);  // D7
      zpm::test::click(dlg, STP_FL_COMBINE);
      zpm::test::click(dlg, DID_OK);
    });
    click(5, STP_ID_CHOOSE);
    EXPECT_EQ(text_of(control(5, STP_P5_FLAGS)), "2147483649");
    type(6, STP_P6_LEFT, "<");
    type(6, STP_P6_RIGHT, "");
    click(7, STP_P7_MULTILINE);
    type(7, STP_P7_SEPARATOR, "#");
    zpm::test::select_item(control(7, STP_P7_LEVEL), 3);  // NORMAL
    click(8, STP_P8_ADOPT);  // shown checked for AUTOADOPT 0
    click(8, STP_P8_VERBOSE);
    type(11, STP_P11_DELAY, "30");
    click(11, STP_P11_VIRUS);
    type(12, STP_P12_DEST, "D:\\bad2");
    type(14, STP_P14_TEST[4], "hpk t");
    click_main(STP_MAIN_SAVE);
    changed_after_save = changed_flag();
    (void)main;
  });
  EXPECT_EQ(exit_code, 1);
  EXPECT_TRUE(flag_dialog_seen);
  EXPECT_EQ(changed_after_save, 0);
  EXPECT_TRUE(zpm::test::message_boxes().empty());

  const std::map<std::string, std::string> expected = {
      {"SYSOPNAME", std::string("Anna \x8E" "berall\0", 13)},
      {"SYSDIR", std::string("D:\\BBS") + std::string(2042, '\0')},
      {"FULLZIP", std::string("ALL.ZIP\0", 8)},
      {"SPECFLAG", le_bytes(0x80000001u)},
      {"SPECCOMB", le_bytes(1)},
      {"BRACKETS", std::string("<\0\0", 3)},
      {"MULTILINE", le_bytes(1)},
      {"DESCSEP", "#"},
      {"IG-LEVEL", std::string("NORMAL\0", 7)},
      {"AUTOADOPT", le_bytes(1)},
      {"VERBOSE", le_bytes(1)},
      {"MINDELAY", le_bytes(30)},
      {"VIRCHK", le_bytes(1)},
      {"BAD_DEST", std::string("D:\\bad2\0", 8)},
      {"HPKTST", std::string("hpk t\0", 6)},
  };
  for (const auto& [key, bytes] : expected) EXPECT_EQ(stored(key), bytes) << key;
  for (const profile_keys::profile_key& key : profile_keys::setting_keys)
    if (!expected.count(key.key)) {
      EXPECT_EQ(stored(key.key), original(key.key)) << key.key;
    }
  expect_foreign_keys_kept();

  // The engine takes the profile the editor wrote.
  zt::run_output run = tree->run_zarno({"-v"});
  EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
}

TEST_F(editor_save, ConverterProfileGainsEveryKeyAndTheBareLevelOnFirstSave) {
  // What the converter leaves: an old letter, no SYSDIR, ARCTEST, BAD_DEST
  // or test commands, and a level text longer than the level's name.
  for (const char* key : {"SYSDIR", "ARCTEST", "BAD_DEST", "ZIPTST", "LHATST", "ARJTST", "ARCTST", "ZOOTST",
                          "HATST", "RARTST", "UC2TST", "HYPTST", "HPKTST"})
    tree->settings.erase(key);
  tree->settings.character("VERSION", 'r');
  tree->settings.text("IG-LEVEL", "SYSOPS");
  zpm::test::answer_message_boxes({MBID_OK});  // the reader's warning
  run_editor([&](HWND main) {
    EXPECT_EQ(changed_flag(), 1);
    zpm::test::choose_menu(main, sysmenu_save);  // saves without a question
    zpm::test::pump();
    EXPECT_EQ(changed_flag(), 0);
  });
  ASSERT_EQ(zpm::test::message_boxes().size(), 1u);
  EXPECT_EQ(zpm::test::message_boxes()[0].title, "Warning");
  EXPECT_EQ(stored("VERSION"), "s");
  EXPECT_EQ(stored("IG-LEVEL"), std::string("SYSOP\0", 6));
  EXPECT_EQ(stored("SYSDIR"), std::string(2048, '\0'));
  EXPECT_EQ(stored("ARCTEST"), le_bytes(0));
  EXPECT_EQ(stored("BAD_DEST"), std::string(1, '\0'));
  EXPECT_EQ(stored("HPKTST"), std::string(1, '\0'));
  std::set<std::string> seen;
  for (const profile_keys::profile_key& key : profile_keys::setting_keys) {
    std::string bytes = stored(key.key);
    EXPECT_NE(bytes, "<absent>") << key.key;
    if (key.form == profile_keys::key_form::data) {
      EXPECT_EQ(bytes.size(), key.size) << key.key;
    } else {
      EXPECT_EQ(bytes.back(), '\0') << key.key;
    }
  }
}

TEST_F(editor_save, StoredTextsLongerThanTheFieldLimitsAreNotCut) {
  const std::string scanner = "scan " + std::string(400, 'x');
  const std::string tmpdir = "D:\\" + std::string(200, 'w');
  tree->settings.text("VIRSCAN", scanner);
  tree->settings.text("TMPDIR", tmpdir);
  run_editor([&](HWND) {
    EXPECT_EQ(text_of(control(11, STP_P11_SCANNER)), scanner);
    click_main(STP_MAIN_SAVE);
  });
  EXPECT_EQ(stored("VIRSCAN"), scanner + '\0');
  EXPECT_EQ(stored("TMPDIR"), tmpdir + '\0');
}

TEST_F(editor_save, EmptyFieldsAreStoredAsEmptyTextsAndZeroCharacters) {
  run_editor([&](HWND) {
    type(1, STP_P1_INFO, "");
    type(6, STP_P6_LEFT, "");
    type(6, STP_P6_RIGHT, "");
    type(7, STP_P7_SEPARATOR, "");
    click_main(STP_MAIN_SAVE);
  });
  EXPECT_EQ(stored("BOXINFO"), std::string(1, '\0'));
  EXPECT_EQ(stored("BRACKETS"), std::string(3, '\0'));
  EXPECT_EQ(stored("DESCSEP"), std::string(1, '\0'));
}

// No level: an absent IG-LEVEL, the empty one the converter writes for an
// old configuration without one, or a text that names none.
class editor_no_level : public editor_save, public ::testing::WithParamInterface<const char*> {};

TEST_P(editor_no_level, ProfileThatNamesNoLevelIsNotSavedUntilALevelIsPicked) {
  if (GetParam()) tree->settings.text("IG-LEVEL", GetParam());
  else tree->settings.erase("IG-LEVEL");
  run_editor([&](HWND) {
    type(1, STP_P1_BBS, "Other Box");
    zpm::test::answer_message_boxes({MBID_OK});
    click_main(STP_MAIN_SAVE);
    EXPECT_EQ(stored("BOXNAME"), original("BOXNAME"));
    EXPECT_EQ(changed_flag(), 1);
    // Told why, not only turned to another page.
    ASSERT_EQ(zpm::test::message_boxes().size(), 1u);
    EXPECT_EQ(zpm::test::message_boxes()[0].text,
              "Configuration not saved !!\nPlease choose a level for the boards to ignore !!");
    // The book shows the level list now.
    HWND book = editor().notebook;
    ULONG top = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_TOP, 0)));
    EXPECT_EQ(HWNDFROMMP(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(top), MPVOID)), editor().pages[7]);
    zpm::test::select_item(control(7, STP_P7_LEVEL), 0);  // TWIT
    click_main(STP_MAIN_SAVE);
    EXPECT_EQ(changed_flag(), 0);
  });
  EXPECT_EQ(stored("IG-LEVEL"), std::string("TWIT\0", 5));
  EXPECT_EQ(stored("BOXNAME"), std::string("Other Box\0", 10));
}
INSTANTIATE_TEST_SUITE_P(levels, editor_no_level, ::testing::Values(nullptr, "", "sysop"));

TEST_F(editor_save, AbsentProfileIsCreatedByTheFirstSave) {
  ASSERT_TRUE(tree->write());
  std::remove(tree->ini_path().c_str());
  zpm::test::answer_message_boxes({MBID_OK});  // "Broken configfile"
  run_editor_on_disk([&](HWND) {
    zpm::test::select_item(control(7, STP_P7_LEVEL), 10);  // SYSOP
    click_main(STP_MAIN_SAVE);
  });
  ASSERT_EQ(zpm::test::message_boxes().size(), 1u);
  EXPECT_EQ(zpm::test::message_boxes()[0].title, "Error");
  EXPECT_EQ(stored("VERSION"), "s");
  EXPECT_EQ(stored("IG-LEVEL"), std::string("SYSOP\0", 6));
  EXPECT_EQ(stored("MULTISTART"), std::string(1, '\0'));
}

}  // namespace

namespace {

class editor_save_failure : public editor_session {
 protected:
  // The box that tells the sysop the settings were not saved.
  static std::string not_saved(const std::string& file, int line = 0) {
    return "Configuration not saved !!\n" +
           (line > 0 ? "Error in " + file + ", line " + std::to_string(line) : "Can't write " + file);
  }
  static bool quit_waiting() {
    QMSG q;
    return WinPeekMsg(pm_program().hab, &q, 0, WM_QUIT, WM_QUIT, PM_NOREMOVE);
  }
};

// A profile that cannot be written must not look saved: a box says so, the
// changes stay flagged and Quit with Yes keeps the editor open.
TEST_F(editor_save_failure, UnwritableProfileKeepsTheChangesFlagged) {
  bool quit = true;
  std::string damaged = "[ZARNO\nthis is no profile\n";
  zpm::test::answer_message_boxes({MBID_OK, MBID_YES, MBID_OK});
  run_editor([&](HWND main) {
    type(1, STP_P1_BBS, "Changed Box");
    ASSERT_TRUE(zt::write_bytes(tree->ini_path(), damaged));
    click_main(STP_MAIN_SAVE);
    EXPECT_EQ(changed_flag(), 1);
    zpm::test::click(main, STP_MAIN_QUIT);
    zpm::test::pump();
    quit = quit_waiting();
  });
  EXPECT_FALSE(quit);
  EXPECT_EQ(zt::read_bytes(tree->ini_path()), damaged);
  const auto& boxes = zpm::test::message_boxes();
  ASSERT_EQ(boxes.size(), 3u);
  for (std::size_t i : {0u, 2u}) {
    EXPECT_EQ(boxes[i].title, "Error");
    EXPECT_EQ(boxes[i].text, not_saved(tree->ini_path(), 1)) << i;
  }
}

// A write-protected ZARNO.INI (the old read-only attribute) is a profile
// that cannot be written, also for root: never replaced, and the sysop told.
TEST_F(editor_save_failure, WriteProtectedProfileIsNotReplaced) {
  ASSERT_TRUE(tree->write());
  const std::string before = zt::read_bytes(tree->ini_path());
  namespace fs = std::filesystem;
  const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(tree->ini_path(), read_only);
  zpm::test::answer_message_boxes({MBID_OK});
  run_editor_on_disk([&](HWND) {
    type(1, STP_P1_BBS, "Changed Box");
    click_main(STP_MAIN_SAVE);
    EXPECT_EQ(changed_flag(), 1);
  });
  ASSERT_EQ(zpm::test::message_boxes().size(), 1u);
  EXPECT_EQ(zpm::test::message_boxes()[0].text, not_saved(tree->ini_path()));
  EXPECT_EQ(zt::read_bytes(tree->ini_path()), before);
  EXPECT_EQ(fs::status(tree->ini_path()).permissions(), read_only);
}

// Opening a damaged profile names its file and line in the box the editor
// shows at start.
TEST_F(editor_save_failure, DamagedProfileIsNamedAtStart) {
  ASSERT_TRUE(tree->write());
  ASSERT_TRUE(zt::write_bytes(tree->ini_path(), "[ZARNO]\n; fine so far\nVERSION = 73\n"));
  zpm::test::answer_message_boxes({MBID_OK});
  run_editor_on_disk([](HWND) {});
  ASSERT_EQ(zpm::test::message_boxes().size(), 1u);
  EXPECT_EQ(zpm::test::message_boxes()[0].text,
            "Broken configfile -> VERSION doesn't exist !!\nWill do configuration from scratch !!\n"
            "Error in " + tree->ini_path() + ", line 3");
}

// A folder the editor may not write into (as the BBS user, not root).
TEST_F(editor_save_failure, ReadOnlyFolderGivesTheBox) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  ASSERT_TRUE(tree->write());
  const std::string before = zt::read_bytes(tree->ini_path());
  namespace fs = std::filesystem;
  const fs::perms read_all = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms enter_all = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const fs::perms write_all = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(tree->root(), read_all | enter_all | fs::perms::owner_write);
  fs::permissions(tree->ini_path(), read_all | write_all);  // the file itself may be written
  fs::permissions(*tree / "zarno", read_all | enter_all);
  // The build may lie where nobody cannot enter: the child finds its help
  // library through HELP in a copy of its own.
  ASSERT_TRUE(zt::make_dirs(*tree / "help"));
  fs::copy_file(fs::path(zt::built_program_dir()) / "znsetup.hlp", *tree / "help/znsetup.hlp");
  // The editor runs in a child that has become nobody; its findings come back as the exit code.
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
    ::setenv("HELP", (*tree / "help").c_str(), 1);
    zpm::test::answer_message_boxes({MBID_OK});
    int changed = -1;
    run_editor_on_disk([&](HWND) {
      type(1, STP_P1_BBS, "Changed Box");
      click_main(STP_MAIN_SAVE);
      changed = changed_flag();
    });
    const auto& boxes = zpm::test::message_boxes();
    if (changed != 1) ::_exit(11);
    if (boxes.size() != 1) ::_exit(12);
    ::_exit(boxes[0].text == not_saved(tree->ini_path()) ? 0 : 13);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  fs::permissions(*tree / "zarno", fs::perms::owner_write, fs::perm_options::add);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(zt::read_bytes(tree->ini_path()), before);
}

// A Save changes only the lines of the keys whose values changed: the
// sysop's comments, blank lines and spelling of the rest stay.
TEST_F(editor_save, SaveKeepsCommentsAndTheRestOfTheFile) {
  ASSERT_TRUE(tree->write());
  std::string by_hand = "; the Night Owl's settings\n\n";
  std::string plain = zt::read_bytes(tree->ini_path());
  const std::string box_line = "BOXNAME = \"Test Box\"\n";
  ASSERT_NE(plain.find(box_line), std::string::npos);
  plain.replace(plain.find(box_line), box_line.size(), "; shown in every list\n" + box_line + "\n");
  by_hand += plain + "; end\n";
  ASSERT_TRUE(zt::write_bytes(tree->ini_path(), by_hand));
  run_editor_on_disk([&](HWND) {
    type(1, STP_P1_BBS, "Night Owl");
    click_main(STP_MAIN_SAVE);
    EXPECT_EQ(changed_flag(), 0);
  });
  std::string expected = by_hand;
  expected.replace(expected.find(box_line), box_line.size(), "BOXNAME = \"Night Owl\"\n");
  EXPECT_EQ(zt::read_bytes(tree->ini_path()), expected);
  EXPECT_TRUE(zpm::test::message_boxes().empty());
}

}  // namespace
