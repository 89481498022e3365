/*
 * Runs load_cfg against profiles written to disk and checks the settings, the recorded message
 * boxes, the changed flag and whether a quit was posted. The fixture starts from a complete
 * profile; a test alters or erases keys and then usually calls load, which writes the file afresh
 * and reads it. Strict and quiet mode are set against each other for missing keys, old versions,
 * damaged files and unknown levels. Level name matching is tested on its own, and the case that
 * ends the process runs as a death test.
 */
#include "pmsupport/load_cfg.h"

#include <cstdio>
#include <cstring>

#include "pm_test_session.h"
#include "profilekeys/profile_key_table.h"
#include "znd_ad.h"

namespace {

class load_cfg_test : public pm_test_session {
 protected:
  void SetUp() override {
    pm_test_session::SetUp();
    // The values set below differ from the defaults 0 and empty, so a key that was skipped cannot
    // pass for one that was read.
    profile_ = zt::complete_settings("D:");
    profile_.number("MINDELAY", 30);
    // Sets the highest and the lowest bit, which shows that all 32 bits of a mask survive.
    profile_.mask("IG-FLAG", 0x80000001u);
    profile_.number("SPECCOMB", 1);
    profile_.text("IG-LEVEL", "ASSTSYSOP");
  }
  // The profile holds exactly profile_'s keys (a write keeps keys it does not name).
  int load(int strict) {
    std::remove(profile_path().c_str());
    EXPECT_TRUE(profile_.write(profile_path()));
    return load_cfg(1, WM_INITDLG, MPVOID, MPVOID, strict);
  }
  const engine_settings& settings() { return pm_program().settings; }
  const std::vector<zpm::test::message_box_record>& boxes() { return zpm::test::message_boxes(); }

  zt::settings_profile profile_;
};

// Gets the expected wording from the same get_errtxt that load_cfg uses, so the tests check which
// code was chosen and not a second copy of the text.
std::string errtxt(int code) {
  char text[2048];
  get_errtxt(text, sizeof text, code);
  return text;
}

TEST_F(load_cfg_test, CompleteProfileIsReadIntoEveryFieldWithoutABox) {
  ASSERT_EQ(load(1), 1);
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(quit_posted());
  const engine_settings& s = settings();
  EXPECT_EQ(s.BAD_DEST, "D:\\bad");
  EXPECT_EQ(s.MINDELAY, 30);
  EXPECT_EQ(s.IG_FLAG, 0x80000001u);
  EXPECT_EQ(s.SPECCOMB, 1);
  EXPECT_EQ(s.BOXNAME, "Test Box");
  EXPECT_EQ(s.FULLZIP, "FULL.ZIP");
  EXPECT_EQ(s.SYSDIR, "D:\\bbs");
  EXPECT_EQ(s.sysfile_path, "D:\\bbs\\SYSFILE.DAT");
  EXPECT_EQ(s.TMPDIR, "D:\\work");
  EXPECT_EQ(s.LISTPACKER, "zip -j -q");
  EXPECT_EQ(s.bracket_left, '[');
  EXPECT_EQ(s.bracket_right, ']');
  EXPECT_EQ(s.IG_LEVEL, "ASSTSYSOP");
  // ASSTSYSOP contains SYSOP but begins differently, so it must give 0xA0 and not the 0xB0 of
  // SYSOP.
  EXPECT_EQ(s.ig_level, 0xA0);
  EXPECT_EQ(s.DESCSEP, '|');
  // Comes from the profile, as the quiet default would be '>'.
  EXPECT_EQ(s.MULTISTART, '+');
  EXPECT_EQ(s.SYSOPNAME, "Test Sysop");
  EXPECT_EQ(s.UNZIP, "unzip -o -qq -C");
  EXPECT_EQ(s.ZIPTST, "unzip -tqq");
  EXPECT_EQ(pm_program().changed, 0);
}

// Takes its cases from the key table, so a mandatory key added there with a code is covered
// without a change here.
TEST_F(load_cfg_test, EveryMissingMandatoryKeyEndsTheStrictReaderWithItsOwnText) {
  for (const auto& key : profile_keys::setting_keys) {
    // Optional keys do not stop the strict reader, and keys without a code have no message of
    // their own to compare.
    if (key.optional || key.code == profile_keys::no_code) continue;
    SCOPED_TRACE(key.key);
    zpm::test::clear_logs();
    // A new directory for each key: a write keeps keys it does not name, so in a reused file the
    // erased key would still be present.
    zt::temp_dir fresh;
    pm_program().instdir = fresh.path();
    // Erases from a copy, so that exactly one key is missing in each pass.
    zt::settings_profile gap = profile_;
    gap.erase(key.key);
    ASSERT_TRUE(gap.write(fresh / "zarno.ini"));
    EXPECT_EQ(load_cfg(1, WM_INITDLG, MPVOID, MPVOID, 1), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, errtxt(key.code) + "\nTerminating program !!");
    EXPECT_EQ(boxes()[0].title, "Error");
    EXPECT_EQ(boxes()[0].style, MB_OK | MB_WARNING);
    // The box names the key (SYSOPNAME under its old name).
    const std::string shown = std::strcmp(key.key, "SYSOPNAME") == 0 ? "SYSOP" : key.key;
    EXPECT_NE(boxes()[0].text.find(shown + " not defined"), std::string::npos);
    EXPECT_TRUE(quit_posted());
  }
}

// BAD_DEST is the first row of read_order and VIRCHK the thirteenth; the reader returns at the
// first gap, so the second never gets a box.
TEST_F(load_cfg_test, OnlyTheFirstMissingKeyInReadOrderIsReported) {
  profile_.erase("BAD_DEST");
  profile_.erase("VIRCHK");
  EXPECT_EQ(load(1), 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("BAD_DEST not defined"), std::string::npos);
}

TEST_F(load_cfg_test, OptionalKeysMayBeMissingInStrictMode) {
  // Loaded as 1 first, so that the 0 expected at the end proves a reset and not merely an
  // untouched field.
  profile_.number("ARCTEST", 1);
  ASSERT_TRUE(profile_.write(profile_path()));
  ASSERT_EQ(load_cfg(1, WM_INITDLG, MPVOID, MPVOID, 1), 1);
  for (const char* key : {"ARCTEST", "UNZIP", "HPKTST"}) profile_.erase(key);
  EXPECT_EQ(load(1), 1);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(settings().ARCTEST, 0);
  EXPECT_EQ(settings().UNZIP, "");
}

TEST_F(load_cfg_test, VersionLetters) {
  struct row {
    char version;
    bool accepted;
  };
  // The rows sit on the edges of the signed comparison: 'r' is the last letter refused, 's' the
  // first accepted, 0x7F the highest positive value, and 0xE1 counts as -31 and is refused.
  const row rows[] = {{'s', true}, {'z', true}, {'\x7F', true}, {'r', false},
                      {'a', false}, {'\xE1', false}};
  for (const row& r : rows) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(r.version)));
    zpm::test::clear_logs();
    // An accepted version does not clear the flag, so it must be reset or a refused row would
    // spoil the next one.
    pm_program().changed = 0;
    profile_.character("VERSION", r.version);
    EXPECT_EQ(load(1), r.accepted ? 1 : 0);
    EXPECT_EQ(boxes().size(), r.accepted ? 0u : 1u);
    EXPECT_EQ(pm_program().changed, r.accepted ? 0 : 1);
    // Takes the quit posted by a refused version out of the queue before the next row.
    drain_queue();
  }
}

TEST_F(load_cfg_test, TooOldVersionStrictNamesExpectedAndFoundLetter) {
  profile_.character("VERSION", 'r');
  EXPECT_EQ(load(1), 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text,
            "Incompatible configfile:\nExpected minimal Version 's' and got Version 'r'"
            "\nTerminating program !!");
  EXPECT_EQ(boxes()[0].title, "Error");
  EXPECT_TRUE(quit_posted());
}

TEST_F(load_cfg_test, TooOldVersionQuietWarnsAndReadsOn) {
  profile_.character("VERSION", 'r');
  EXPECT_EQ(load(0), 1);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, "Warning");
  EXPECT_EQ(boxes()[0].text,
            "Incompatible configfile:\nExpected minimal Version 's' and got Version 'r'"
            "\nSome settings may miss!!");
  // BOXINFO is the first key after VERSION and SPECCOMB the last but one, so together they show
  // that reading went on.
  EXPECT_EQ(settings().BOXINFO, "Files for testing");
  EXPECT_EQ(settings().SPECCOMB, 1);
  EXPECT_EQ(pm_program().changed, 1);
  EXPECT_FALSE(quit_posted());
}

TEST_F(load_cfg_test, MissingVersionStrictEndsWithTheBrokenText) {
  profile_.erase("VERSION");
  EXPECT_EQ(load(1), 0);
  ASSERT_EQ(boxes().size(), 1u);
  // The blank line arises because the broken text ends in a line break and cfg_fatal starts its
  // own line with another.
  EXPECT_EQ(boxes()[0].text,
            "Broken configfile -> VERSION doesn't exist !!\n\nTerminating program !!");
  EXPECT_TRUE(quit_posted());
}

TEST_F(load_cfg_test, MissingVersionQuietStopsBeforeTheLaterKeys) {
  profile_.erase("VERSION");
  EXPECT_EQ(load(0), 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, "Error");
  EXPECT_NE(boxes()[0].text.find("Will do configuration from scratch !!"), std::string::npos);
  // LISTPACKER stands directly before VERSION in read_order and BOXINFO directly after it, which
  // pins down where the reading stopped.
  EXPECT_EQ(settings().LISTPACKER, "zip -j -q");  // before VERSION
  EXPECT_EQ(settings().BOXINFO, "");               // after it
  EXPECT_EQ(settings().SPECCOMB, 0);
  // '\0' and not the default '|': keys after the stop are not even given their defaults.
  EXPECT_EQ(settings().DESCSEP, '\0');
  EXPECT_EQ(settings().MULTISTART, '\0');
  EXPECT_EQ(settings().bracket_left, '\0');
  EXPECT_EQ(pm_program().changed, 1);
  EXPECT_FALSE(quit_posted());
}

TEST_F(load_cfg_test, NoProfileQuietGivesDefaultsBeforeVersionAndTheErrorBox) {
  // A value from an earlier load must not survive when there is no profile to read.
  pm_program().settings.BOXNAME = "left over";
  EXPECT_EQ(load_cfg(1, WM_INITDLG, MPVOID, MPVOID, 0), 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, "Error");
  EXPECT_EQ(settings().BOXNAME, "");
  EXPECT_EQ(settings().ARCTEST, 0);
  EXPECT_EQ(settings().MINDELAY, 0);
  EXPECT_EQ(settings().sysfile_path, "");  // an absent SYSDIR builds no path
}

// A profile that cannot be parsed reads as one without keys; the box names
// its file and line after the text of what that leaves missing.
TEST_F(load_cfg_test, DamagedProfileIsNamedWithItsLine) {
  struct row { int strict; std::string text; const char* title; } rows[] = {
      {1, errtxt(43), "Error"},  // BAD_DEST comes first
      {0, "Broken configfile -> VERSION doesn't exist !!\nWill do configuration from scratch !!\n",
       "Error"},
  };
  for (const row& r : rows) {
    zpm::test::clear_logs();
    // The third line is the bad one. The VERSION line above it is well formed, yet the quiet
    // reader still reports VERSION missing, because a damaged file yields no keys at all.
    ASSERT_TRUE(zt::write_bytes(profile_path(), "[ZARNO]\nVERSION = hex: 73\nnot a profile line\n"));
    EXPECT_EQ(load_cfg(1, WM_INITDLG, MPVOID, MPVOID, r.strict), 0);
    ASSERT_EQ(boxes().size(), 1u) << r.strict;
    EXPECT_EQ(boxes()[0].title, r.title);
    EXPECT_EQ(boxes()[0].text, r.text + "Error in " + profile_path() + ", line 3" +
                                   (r.strict ? "\nTerminating program !!" : ""));
    EXPECT_EQ(quit_posted(), r.strict == 1);
  }
}

TEST_F(load_cfg_test, QuietDefaultsOfTheCharacterKeys) {
  // Each of these keys has a default of its own or a derived value; the rest of the profile stays
  // complete, so the load still gives 1.
  for (const char* key : {"BRACKETS", "DESCSEP", "MULTISTART", "IG-LEVEL"}) profile_.erase(key);
  EXPECT_EQ(load(0), 1);
  EXPECT_EQ(settings().bracket_left, '(');
  EXPECT_EQ(settings().bracket_right, ')');
  EXPECT_EQ(settings().DESCSEP, '|');
  EXPECT_EQ(settings().MULTISTART, '>');
  EXPECT_EQ(settings().IG_LEVEL, "");
  EXPECT_EQ(settings().ig_level, 0);  // not parsed
}

TEST_F(load_cfg_test, TmpdirAndSysdirForms) {
  struct row {
    const char* tmpdir;
    const char* tmpdir_read;
    const char* sysdir;
    const char* sysfile;
  };
  // An empty SYSDIR that is present gives the bare file name, whereas an absent one builds no
  // path. TMPDIR loses at most one trailing backslash.
  const row rows[] = {
      {"D:/TEMP/", "D:\\TEMP", "D:\\BBS", "D:\\BBS\\SYSFILE.DAT"},
      {"D:\\", "D:", "", "SYSFILE.DAT"},
      {"", "", "C:\\", "C:\\\\SYSFILE.DAT"},
      {"D:\\A\\\\", "D:\\A\\", "X", "X\\SYSFILE.DAT"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.tmpdir);
    profile_.text("TMPDIR", r.tmpdir);
    // Stores SYSDIR as 2048 bytes padded with zeros, so the text must end at the first zero byte
    // and not at the length of the value.
    std::string sysdir(2048, '\0');
    sysdir.replace(0, std::strlen(r.sysdir), r.sysdir);
    profile_.data("SYSDIR", sysdir);
    ASSERT_EQ(load(1), 1);
    EXPECT_EQ(settings().TMPDIR, r.tmpdir_read);
    EXPECT_EQ(settings().sysfile_path, r.sysfile);
  }
}

TEST_F(load_cfg_test, TextFillingTheWholeBufferIsCutNotOverrun) {
  profile_.text("FULLZIP", std::string(300, 'Z'));
  ASSERT_EQ(load(1), 1);
  // Of the 300 characters 254 are kept, and the load still counts as complete.
  EXPECT_EQ(settings().FULLZIP, std::string(254, 'Z'));
}

TEST(level_names, FirstNameTheTextBeginsWith) {
  struct row {
    const char* text;
    int level;  // -1: no level
  };
  // The last rows probe the prefix rule: "SYSOPX" and "PRIVILEGED" match because they begin with a
  // name, while "SYSO" is too short, "sysop" has the wrong case and " SYSOP" starts with a space.
  const row rows[] = {
      {"TWIT", 0x10},      {"DISGRACE", 0x20}, {"LIMITED", 0x30}, {"NORMAL", 0x40},
      {"WORTHY", 0x50},    {"PRIVIL", 0x60},   {"FAVORED", 0x70}, {"EXTRA", 0x80},
      {"CLERK", 0x90},     {"ASSTSYSOP", 0xA0}, {"SYSOP", 0xB0},  {"HIDDEN", 0xC0},
      {"SYSOPX", 0xB0},    {"PRIVILEGED", 0x60}, {"sysop", -1},   {"", -1},
      {"SYSO", -1},        {" SYSOP", -1},
  };
  for (const row& r : rows) {
    const auto level = parse_level_name(r.text);
    // -1 cannot be mistaken for a level, as the lowest one expected here is 0x10.
    EXPECT_EQ(level ? *level : -1, r.level) << r.text;
  }
}

using load_cfg_death_test = load_cfg_test;

TEST_F(load_cfg_death_test, IgLevelNamingNoLevelEndsTheStrictReaderWithFive) {
  // In this style the child process runs the test binary anew up to the death statement, instead
  // of going on from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* level : {"", "sysop"}) {
    profile_.text("IG-LEVEL", level);
    ASSERT_TRUE(profile_.write(profile_path()));  // only IG-LEVEL changes
    // std::exit would end the test runner itself, so the load runs in a child process. The empty
    // pattern accepts whatever the child prints.
    EXPECT_EXIT(load_cfg(1, WM_INITDLG, MPVOID, MPVOID, 1), ::testing::ExitedWithCode(5), "")
        << "'" << level << "'";
  }
}

// The quiet reader (the editor, which can repair the profile) takes a level
// that names none like an absent one and reads on.
TEST_F(load_cfg_test, IgLevelNamingNoLevelIsAbsentForTheQuietReader) {
  // The same two texts that end the strict reader with code 5.
  for (const char* level : {"", "sysop"}) {
    SCOPED_TRACE(level);
    profile_.text("IG-LEVEL", level);
    EXPECT_EQ(load(0), 1);
    // For "sysop" this shows that the unusable text is dropped and not kept beside a level of 0.
    EXPECT_EQ(settings().IG_LEVEL, "");
    EXPECT_EQ(settings().ig_level, 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(settings().IG_FLAG, 0x80000001u);  // the keys after it are read
    EXPECT_EQ(settings().SPECCOMB, 1);
  }
}

}  // namespace
