// The engine's strict reading of ZARNO.INI, seen from outside: which
// profiles it refuses and with what text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "bbs_tree.h"

namespace {

// Feeds the engine settings profiles that differ from a good one in one point and checks whether
// it refuses or accepts them. Each table row holds a name, a function that changes the tree's
// default settings, and the text to expect. The parameterized tests apply the change, write the
// tree and only then start the engine, because it reads the profile from disk. Refusals are
// compared with the whole of standard error, acceptances by a text found somewhere in the verbose
// output. The last test stands alone and checks how an overlong value is cut.
struct refusal {
  const char* name;
  void (*change)(zt::settings_profile&);
  const char* error;  // standard error, exactly
};

void without(zt::settings_profile& p, std::initializer_list<const char*> keys) {
  for (const char* key : keys) p.erase(key);
}

const refusal refusals[] = {
    {"NoProfileKeys", [](zt::settings_profile& p) { p = {}; },
     "Zarno: Config Error:\nVIRCHK not defined\n"},
    {"MissingListPacker", [](zt::settings_profile& p) { without(p, {"LISTPACKER"}); },
     "Zarno: Config Error:\nLISTPACKER not defined\n"},
    {"OnlyFirstMissingKeyReported", [](zt::settings_profile& p) { without(p, {"BAD_DEST", "VERSION"}); },
     "Zarno: Config Error:\nBAD_DEST not defined\n"},
    {"MissingSysopNameNamesSysop", [](zt::settings_profile& p) { without(p, {"SYSOPNAME"}); },
     "Zarno: Config Error:\nSYSOP not defined\n"},
    {"MissingVersion", [](zt::settings_profile& p) { without(p, {"VERSION"}); },
     "Zarno: Config Error:\nBroken configfile -> VERSION doesn't exist\n"},
    {"VersionR", [](zt::settings_profile& p) { p.character("VERSION", 'r'); },
     "Zarno: Config Error:\nIncompatible configfile:\nExpected minimal Version 's' and got Version 'r'\n"},
    {"LowerCaseLevel", [](zt::settings_profile& p) { p.text("IG-LEVEL", "sysop"); },
     "Zarno: Config Error:\nUnknown userlevel in line 0\n"},
    {"EmptyLevel", [](zt::settings_profile& p) { p.text("IG-LEVEL", ""); },
     "Zarno: Config Error:\nUnknown userlevel in line 0\n"},
    {"MissingWorkDirectory", [](zt::settings_profile& p) { p.text("TMPDIR", "D:\\nowork\\"); },
     "Zarno: Fatal Error:\nDirectory 'D:\\nowork' (TMPDIR) does not exist !!\n"
     "Change config or create directory !!\n"},
    // The work directory is purged after each virus check: never a root.
    {"RootWorkDirectory", [](zt::settings_profile& p) { p.text("TMPDIR", "D:\\"); },
     "Zarno: Fatal Error:\nDirectory 'D:\\' (TMPDIR) is a root directory !!\n"
     "Its contents are deleted after each check: change config !!\n"},
    {"RootWorkDirectoryByDots", [](zt::settings_profile& p) { p.text("TMPDIR", "D:/work/.."); },
     "Zarno: Fatal Error:\nDirectory 'D:\\work\\..' (TMPDIR) is a root directory !!\n"
     "Its contents are deleted after each check: change config !!\n"},
    {"EmptyWorkDirectory", [](zt::settings_profile& p) { p.text("TMPDIR", ""); },
     "Zarno: Fatal Error:\nDirectory '' (TMPDIR) does not exist !!\n"
     "Change config or create directory !!\n"},
    {"MissingBadDirectory", [](zt::settings_profile& p) { p.text("BAD_DEST", "D:/nobad"); },
     "Zarno: Fatal Error:\nDirectory 'D:\\nobad' (BADDIR) does not exist !!\n"
     "Change config or create directory !!\n"},
    {"MissingBadDirectoryOnUnmappedDrive", [](zt::settings_profile& p) { p.text("BAD_DEST", "Q:\\"); },
     "Zarno: Fatal Error:\nDirectory 'Q:' (BADDIR) does not exist !!\n"
     "Change config or create directory !!\n"},
    {"EmptyBadDirectory", [](zt::settings_profile& p) { p.text("BAD_DEST", ""); },
     "Zarno: Fatal Error:\nDirectory '' (BADDIR) does not exist !!\n"
     "Change config or create directory !!\n"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failure would print the raw bytes of the row.
void PrintTo(const refusal& r, std::ostream* os) { *os << r.name; }

class ProfileRefused : public testing::TestWithParam<refusal> {};

TEST_P(ProfileRefused, EndsWithFiveAndItsText) {
  zt::bbs_tree tree;
  GetParam().change(tree.settings);
  ASSERT_TRUE(tree.write());
  auto r = tree.run_zarno({});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.err, GetParam().error);
  EXPECT_FALSE(zt::file_exists(tree / "tmp/zarno.lck"));
  std::string lastrun;
  // A refused profile must not count as a run: a stored LASTRUN would make MINDELAY hold back the
  // next start after the profile is corrected.
  EXPECT_FALSE(zt::read_profile_key(tree.ini_path(), "LASTRUN", lastrun));
}

// The row's name becomes the end of the test's name, as in
// Entry/ProfileRefused.EndsWithFiveAndItsText/VersionR, so it must be unique in its table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entry, ProfileRefused, testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

struct acceptance {
  const char* name;
  void (*change)(zt::settings_profile&);
  const char* shown;  // a text the verbose run prints, "" for none
};

// These rows mark the other side of the refusals: version 't' lies above the minimum 's', and a
// level in capitals passes where "sysop" in small letters does not.
const acceptance acceptances[] = {
    {"VersionT", [](zt::settings_profile& p) { p.character("VERSION", 't'); }, ""},
    {"LevelPrefixSysops", [](zt::settings_profile& p) { p.text("IG-LEVEL", "SYSOPS"); }, "SYSOPS"},
    {"LevelAsstSysop", [](zt::settings_profile& p) { p.text("IG-LEVEL", "ASSTSYSOP"); }, "ASSTSYSOP"},
    {"OptionalKeysAbsent",
     [](zt::settings_profile& p) {
       // Unlike LISTPACKER, whose absence ends the run, all of these keys may be missing together.
       without(p, {"ARCTEST", "UNZIP", "UNLHA", "UNARJ", "UNARC", "UNZOO", "UNHA", "UNRAR", "UNUC2",
                   "UNHYP", "UNHPK", "ZIPTST", "LHATST", "ARJTST", "ARCTST", "ZOOTST", "HATST",
                   "RARTST", "UC2TST", "HYPTST", "HPKTST"});
     },
     ""},
    {"RelativeWorkAndBadDirectories",
     [](zt::settings_profile& p) {
       // Neither path has a drive or a leading backslash, so both are looked up from the directory
       // the engine is started in.
       p.text("TMPDIR", "work\\");
       p.text("BAD_DEST", "bad");
     },
     ""},
    {"EmptySysdir", [](zt::settings_profile& p) { p.data("SYSDIR", std::string(2048, '\0')); }, ""},
    // Broken archives may well go to the root of a drive.
    {"BadDirectoryAtTheRootOfADrive",
     [](zt::settings_profile& p) {
       p.text("BAD_DEST", "D:\\");
       // This row expects the verbose line on where bad archives go, so the archive test is
       // switched on; the two root rows after it leave it alone and expect no text.
       p.number("ARCTEST", 1);
     },
     "(Bad archives will go to D:)"},
    {"BadDirectoryAtTheRootOfTheCurrentDrive", [](zt::settings_profile& p) { p.text("BAD_DEST", "\\"); }, ""},
    {"BadDirectoryAtTheRootBySlash", [](zt::settings_profile& p) { p.text("BAD_DEST", "D:/"); }, ""},
};

void PrintTo(const acceptance& a, std::ostream* os) { *os << a.name; }

class ProfileAccepted : public testing::TestWithParam<acceptance> {};

TEST_P(ProfileAccepted, RunsToTheEnd) {
  zt::bbs_tree tree;
  GetParam().change(tree.settings);
  ASSERT_TRUE(tree.write());
  // An empty SYSFILE.DAT where either SYSDIR looks for it.
  ASSERT_TRUE(zt::write_bytes(tree / "SYSFILE.DAT", ""));
  // The verbose switch is needed for the rows that expect a text of their own.
  auto r = tree.run_zarno({"-v"});
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("\nAll done\n"), std::string::npos);
  // For a row with an empty text, find returns 0 and not npos, so this check passes and only the
  // two before it count.
  EXPECT_NE(r.out.find(GetParam().shown), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Entry, ProfileAccepted, testing::ValuesIn(acceptances),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(ProfileValues, TextFillingItsWholeBufferKeepsOneByteLess) {
  zt::bbs_tree tree;
  // FULLZIP is read with a 255-byte buffer: at most 254 characters fit.
  tree.settings.text("FULLZIP", std::string(300, 'A'));
  ASSERT_TRUE(tree.write());
  ASSERT_TRUE(zt::write_bytes(tree / "bbs/SYSFILE.DAT", ""));
  // The order matters: -U ends the run early and options after it are not read, so -f has to come
  // first.
  auto r = tree.run_zarno({"-f", "-U"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The text is pinned at both ends: the directory stands right before the first A and the quote
  // right after the 254th, so a name of 253 or 255 characters would not match.
  const std::string shown = "D:\\lists\\" + std::string(254, 'A') + "'";
  EXPECT_NE(r.out.find(shown), std::string::npos) << r.out;
}

}  // namespace
