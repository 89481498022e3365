// The configuration converter on real files: zarno.cfg and zarno.run made
// here, the real cfgport run on them, ZARNO.INI read back key by key, and
// the real engine running on the converted profile.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bbs_tree.h"

namespace {

// Runs the built cfgport program on old text settings and compares what it leaves in ZARNO.INI,
// byte for byte, with expected values. Each test first puts its input files in place, then runs
// the converter, checks the exit code and reads back stored keys. Numbers are expected as four
// bytes, lowest first, so n32(90) is 5A 00 00 00; strings mostly carry a closing zero byte, which
// text adds. Two tables hold the expected bytes: one for a file full of settings, one for a file
// with comments only. The last test also starts the engine on a converted profile.
std::string n32(std::uint32_t v) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return bytes;
}
// The closing zero counts in comparisons: text("Box") is four bytes, and text("") is one zero
// byte, not an empty string. Values stored without it, such as VERSION, stand in the tables as
// plain strings.
std::string text(std::string_view t) { return std::string(t) + '\0'; }

// An installation directory D:\inst (the test's temporary directory is D:)
// and a current directory work/ holding the old files.
class cfgport_site {
 public:
  // EXPECT is used because the ASSERT macros return from the function they stand in, which a
  // constructor does not allow.
  cfgport_site() {
    zt::make_dirs(dir_ / "inst");
    zt::make_dirs(dir_ / "work");
    EXPECT_TRUE(zt::write_user_profile(dir_ / "user.ini", "D:\\inst"));
  }
  std::string ini() const { return dir_ / "inst/ZARNO.INI"; }
  // A failed ASSERT here leaves only this helper; the calling test is marked as failed but goes
  // on.
  void old_file(std::string_view name, std::string_view bytes) const {
    ASSERT_TRUE(zt::write_bytes(dir_ / ("work/" + std::string(name)), bytes));
  }
  // The argument list is taken by value, so putting the program path in front leaves the caller's
  // list alone. The program starts in work/, where old_file puts its files, and finds D:\inst
  // through the two environment variables.
  zt::run_output run(std::vector<std::string> args) const {
    args.insert(args.begin(), zt::built_program_dir() + "/cfgport");
    zt::run_setup s;
    s.work_dir = dir_ / "work";
    s.env["USER_INI"] = dir_ / "user.ini";
    s.env["ZARNO_DRIVE_D"] = dir_.path();
    return zt::run_program(args, s);
  }
  // The stored bytes of a key, or "<absent>".
  std::string key(std::string_view name) const {
    // A key that cannot be read shows up as a readable word in a failed comparison, and stays
    // distinct from a key stored with no bytes.
    std::string bytes;
    return zt::read_profile_key(ini(), name, bytes) ? bytes : "<absent>";
  }

 private:
  zt::temp_dir dir_;
};

// Both the defaults table and the size check in expect_keys are built on this list, so a key added
// here also needs its bytes in full_cfg_values.
const char* const converted_keys[] = {
    "VIRCHK",   "MINDELAY", "VIRKILL",   "AUTOKILL",   "KILLDUPES", "AUTOADOPT", "PICTST",
    "ADOPTID",  "CHKID",    "VERBOSE",   "MULTILINE",  "BOXNAME",   "TMPDIR",    "FULLBACK",
    "FULLPACKED", "FULLZIP", "FULLLIST", "NEWBACK",    "NEWPACKED", "NEWZIP",    "NEWLIST",
    "SPECBACK", "SPECPACKED", "SPECZIP", "SPECLIST",   "TOPDOWN",   "VIRSCAN",   "VIRLOG",
    "LISTPACKER", "VERSION", "BOXINFO",  "BRACKETS",   "IG-LEVEL",  "IG-FLAG",   "NODESC",
    "MODDESC",  "DESCSEP",  "SYSOPNAME", "BOARDLIST",  "MULTISTART", "UNZIP",    "UNLHA",
    "UNARJ",    "UNARC",    "UNZOO",     "UNHA",       "UNRAR",     "UNUC2",     "UNHYP",
    "UNHPK",    "SPECFLAG", "SPECCOMB",  "IGCOMB"};

// Every keyword once, values in mixed case and with code page 850 bytes.
const std::vector<std::string> full_cfg_lines = {
    "# old configuration",
    "",
    "VERBOSE on",
    "VirChk Yes",
    "VIRKILL no",
    "KILLDUPES YES",
    "AUTOKILL yes",
    "ADOPTID YES",
    "PICTST YES",
    "AUTOADOPT NO",
    "CHKID YES",
    "MULTILINE OFF",
    "VIRSCAN os2scan /nopause %s",
    "VIRLOG c:\\bbs\\virus.log",
    "LISTPACKER zip -j",
    "TMPDIR C:\\TMP\\ZN",
    "UNARJ unarj x",
    "UNZIP unzip -o",
    "UNLHA lh x",
    "UNARC arc x",
    "UNZOO zoo x",
    "UNHA ha x",
    "UNRAR rar x",
    "UNUC2 uc x",
    "UNHYP hyp x",
    "UNHPK hpack x",
    "TOPDOWN c:\\lists\\top.txt",
    "BOXNAME  Die Gr\x81ne Box  ",
    "FULLLIST c:\\lists\\full.txt",
    "FULLZIP full.zip",
    "FULLBACK c:\\back",
    "FULLPACKED c:\\packed",
    "NEWLIST c:\\lists\\new.txt",
    "NEWZIP new.zip",
    "NEWBACK c:\\back\\new",
    "NEWPACKED c:\\packed\\new",
    "SPECLIST c:\\lists\\spec.txt",
    "SPECZIP spec.zip",
    "SPECBACK c:\\back\\spec",
    "SPECPACKED c:\\packed\\spec",
    "MINDELAY 90",
    "SPECFLAG 31",
    "IG-FLAG 3",
    "BRACKETS <>",
    "NODESC Keine Beschreibung",
    "MODDESC Musikst\x81" "ck",
    "SYSOP Hans M\x81ller",
    "BOXINFO Dateien f\x81r alle",
    "BOARDLIST c:\\lists\\boards.txt",
    "IG-LEVEL asstsysop",
    "DESCSEP |",
    "MULTISTART +",
    "UNKNOWN keyword lines are ignored",
};

// Several values differ from their lines. FULLZIP, NEWZIP, SPECZIP and IG-LEVEL come out in upper
// case. A flag number becomes a bit: IG-FLAG 3 gives 1 << 3 = 8, and SPECFLAG 31 gives 0x80000000.
// BOXNAME loses the blanks before its text but keeps the two after it. The SYSOP line fills
// SYSOPNAME. VERSION, SPECCOMB and IGCOMB have no line in the old file and are written all the
// same.
const std::map<std::string, std::string> full_cfg_values = {
    {"VIRCHK", n32(1)}, {"MINDELAY", n32(90)}, {"VIRKILL", n32(0)}, {"AUTOKILL", n32(1)},
    {"KILLDUPES", n32(1)}, {"AUTOADOPT", n32(1)}, {"PICTST", n32(1)}, {"ADOPTID", n32(1)},
    {"CHKID", n32(1)}, {"VERBOSE", n32(1)}, {"MULTILINE", n32(0)},
    {"BOXNAME", text("Die Gr\x81ne Box  ")}, {"TMPDIR", text("C:\\TMP\\ZN")},
    {"FULLBACK", text("c:\\back")}, {"FULLPACKED", text("c:\\packed")},
    {"FULLZIP", text("FULL.ZIP")}, {"FULLLIST", text("c:\\lists\\full.txt")},
    {"NEWBACK", text("c:\\back\\new")}, {"NEWPACKED", text("c:\\packed\\new")},
    {"NEWZIP", text("NEW.ZIP")}, {"NEWLIST", text("c:\\lists\\new.txt")},
    {"SPECBACK", text("c:\\back\\spec")}, {"SPECPACKED", text("c:\\packed\\spec")},
    {"SPECZIP", text("SPEC.ZIP")}, {"SPECLIST", text("c:\\lists\\spec.txt")},
    {"TOPDOWN", text("c:\\lists\\top.txt")}, {"VIRSCAN", text("os2scan /nopause %s")},
    {"VIRLOG", text("c:\\bbs\\virus.log")}, {"LISTPACKER", text("zip -j")},
    {"VERSION", "s"}, {"BOXINFO", text("Dateien f\x81r alle")},
    {"BRACKETS", std::string("<>\0", 3)}, {"IG-LEVEL", text("ASSTSYSOP")},
    {"IG-FLAG", n32(8)}, {"NODESC", text("Keine Beschreibung")},
    {"MODDESC", text("Musikst\x81" "ck")}, {"DESCSEP", "|"},
    {"SYSOPNAME", text("Hans M\x81ller")}, {"BOARDLIST", text("c:\\lists\\boards.txt")},
    {"MULTISTART", "+"}, {"UNZIP", text("unzip -o")}, {"UNLHA", text("lh x")},
    {"UNARJ", text("unarj x")}, {"UNARC", text("arc x")}, {"UNZOO", text("zoo x")},
    {"UNHA", text("ha x")}, {"UNRAR", text("rar x")}, {"UNUC2", text("uc x")},
    {"UNHYP", text("hyp x")}, {"UNHPK", text("hpack x")}, {"SPECFLAG", n32(0x80000000u)},
    {"SPECCOMB", n32(0)}, {"IGCOMB", n32(0)},
};

// What a zarno.cfg without any setting line gives.
const std::map<std::string, std::string> default_values = [] {
  // Every key starts as an empty string, and the later assignments replace those with another
  // default. The order matters: filling the whole list afterwards would wipe them out.
  std::map<std::string, std::string> v;
  for (const char* key : converted_keys) v[key] = text("");
  // For these switches and combination values an unset line means zero, stored as four bytes and
  // not as an empty string.
  for (const char* key : {"VIRCHK", "VIRKILL", "AUTOKILL", "KILLDUPES", "AUTOADOPT", "PICTST",
                          "ADOPTID", "CHKID", "VERBOSE", "SPECCOMB", "IGCOMB"})
    v[key] = n32(0);
  // All four bytes are FF, so an unset delay can be told from MINDELAY 0.
  v["MINDELAY"] = n32(0xFFFFFFFFu);
  // Unset is not the same as off here: the line MULTILINE OFF is expected as 0.
  v["MULTILINE"] = n32(0xFFFFFFFFu);
  // Bit 0, that is 1 << 0, following the same rule that turns IG-FLAG 3 into 8.
  v["IG-FLAG"] = n32(1);
  v["SPECFLAG"] = n32(1);
  // The field keeps its three bytes when unset, just as "<>" is stored as two characters and a
  // zero.
  v["BRACKETS"] = std::string(3, '\0');
  // A single character stored without a closing zero. The unset byte happens to equal text(""),
  // but a set one is just "|".
  v["DESCSEP"] = std::string(1, '\0');
  v["MULTISTART"] = std::string(1, '\0');
  v["VERSION"] = "s";
  // The old file names no level; an empty one would be refused by every
  // reader, so the converter names one.
  v["IG-LEVEL"] = text("SYSOP");
  return v;
}();

// Puts the end between lines, and after the last one only when last_end is set: "a" and "b" with
// "\r\n" and false give "a\r\nb". Comparing i + 1 with the size avoids subtracting from an
// unsigned number, and an empty list gives no bytes.
std::string joined(const std::vector<std::string>& lines, std::string_view end, bool last_end) {
  std::string bytes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bytes += lines[i];
    if (i + 1 < lines.size() || last_end) bytes += end;
  }
  return bytes;
}

// With -a the run date is announced before the configuration. The two "Converting" lines depend on
// the option, so tests for other options spell out their own heading.
const char* const head_both =
    "CFGPORT V1.1 \n"
    "Converts textual configfile for Zarno (zarno.cfg)\n"
    "to new binary format (ZARNO.INI)\n"
    "Converting last rundate\n"
    "Converting ZARNO.CFG\n";

// The loop visits only the keys in the expected table, so the size is compared first; otherwise a
// key forgotten in a table would go unchecked. LASTRUN is not among these keys and needs its own
// check.
void expect_keys(const cfgport_site& site, const std::map<std::string, std::string>& expected) {
  ASSERT_EQ(expected.size(), std::size(converted_keys));
  for (const auto& [key, bytes] : expected) EXPECT_EQ(site.key(key), bytes) << key;
}

// The name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
struct line_end_case {
  const char* name;
  const char* end;
  // Applies to zarno.cfg only; the line in zarno.run gets its end in every case.
  bool last_end;
};

class CfgportConvert : public testing::TestWithParam<line_end_case> {};

TEST_P(CfgportConvert, EveryKeywordReachesItsKeyByteForByte) {
  cfgport_site site;
  site.old_file("zarno.cfg", joined(full_cfg_lines, GetParam().end, GetParam().last_end));
  // The blank before the number is deliberate input: the converter has to skip it and still read
  // 812345678.
  site.old_file("zarno.run", std::string(" 812345678") + GetParam().end);
  auto r = site.run({"-a"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, std::string(head_both) + "\nConversion done.\n");
  EXPECT_EQ(r.err, "");
  expect_keys(site, full_cfg_values);
  EXPECT_EQ(site.key("LASTRUN"), n32(812345678));
}

INSTANTIATE_TEST_SUITE_P(LineEnds, CfgportConvert,
                         testing::Values(line_end_case{"CrLf", "\r\n", true},
                                         line_end_case{"Lf", "\n", true},
                                         line_end_case{"CrLfLastLineOpen", "\r\n", false},
                                         line_end_case{"LfLastLineOpen", "\n", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CfgportDefaults, CommentsOnlyWriteEveryKeyWithItsDefault) {
  cfgport_site site;
  // The file has to exist, since a missing one is a fatal error. The commented-out VIRCHK YES must
  // not count, so VIRCHK is expected as 0.
  site.old_file("zarno.cfg", "# nothing set\r\n\r\n#VIRCHK YES\r\n");
  auto r = site.run({});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out,
            "CFGPORT V1.1 \n"
            "Converts textual configfile for Zarno (zarno.cfg)\n"
            "to new binary format (ZARNO.INI)\n"
            "Converting ZARNO.CFG\n"
            "\nConversion done.\n");
  expect_keys(site, default_values);
  EXPECT_EQ(site.key("LASTRUN"), "<absent>");  // without -l or -a
}

// An IG-LEVEL line that names no level gets the level every reader takes,
// and the sysop is told which; without the line the level is written
// silently.
TEST(CfgportLevel, LineNamingNoLevelIsWrittenAsSysopWithAWarning) {
  // "Norma" is one letter short of a level, which shows that a beginning is not accepted as a
  // match. "normal" is accepted and stored in upper case. The last row has no IG-LEVEL line, so it
  // expects SYSOP without a warning.
  struct row { const char* cfg; bool warned; const char* level; } rows[] = {
      {"IG-LEVEL Norma\r\n", true, "SYSOP"},
      {"IG-LEVEL\r\n", true, "SYSOP"},
      {"IG-LEVEL normal\r\n", false, "NORMAL"},
      {"VIRCHK YES\r\n", false, "SYSOP"},
  };
  const std::string head =
      "CFGPORT V1.1 \n"
      "Converts textual configfile for Zarno (zarno.cfg)\n"
      "to new binary format (ZARNO.INI)\n"
      "Converting ZARNO.CFG\n";
  for (const auto& r : rows) {
    cfgport_site site;
    site.old_file("zarno.cfg", r.cfg);
    auto out = site.run({});
    EXPECT_EQ(out.exit_code, 0) << out.err;
    // The warning is expected on standard output, between the heading and the closing message, and
    // the exit code stays 0.
    EXPECT_EQ(out.out, head + (r.warned ? "Warning: IG-LEVEL names no userlevel -> SYSOP written\n" : "") +
                           "\nConversion done.\n")
        << r.cfg;
    EXPECT_EQ(site.key("IG-LEVEL"), text(r.level)) << r.cfg;
  }
}

TEST(CfgportDefaults, KeysOutsideTheOldFormatKeepTheirValues) {
  cfgport_site site;
  zt::settings_profile before;
  // The length is given because the value holds zero bytes: six characters and two zeros make 8.
  // Without it the string would end at the first zero.
  before.data("SYSDIR", std::string("D:\\bbs\0\0", 8));
  before.text("BAD_DEST", "D:\\bad");
  before.number("ARCTEST", 1);
  before.text("ZIPTST", "unzip -t");
  // Survives because the converter is run without -l or -a; either would set it from zarno.run.
  before.number("LASTRUN", 4711);
  before.number("VIRCHK", 1);  // overwritten: the old file has no VIRCHK line
  ASSERT_TRUE(before.write(site.ini()));
  site.old_file("zarno.cfg", "BOXNAME Box\r\n");
  ASSERT_EQ(site.run({}).exit_code, 0);
  // Compared with the bytes the profile object itself holds, so the test does not depend on how
  // each kind of value is encoded.
  for (const char* kept : {"SYSDIR", "BAD_DEST", "ARCTEST", "ZIPTST", "LASTRUN"})
    EXPECT_EQ(site.key(kept), before.bytes(kept)) << kept;
  EXPECT_EQ(site.key("VIRCHK"), n32(0));
  EXPECT_EQ(site.key("BOXNAME"), text("Box"));
}

TEST(CfgportRunDate, DashLWritesOnlyLastRun) {
  cfgport_site site;
  // Present on purpose: with -l this file must be left unread, which the absent VIRCHK key at the
  // end shows.
  site.old_file("zarno.cfg", "VIRCHK YES\r\n");
  site.old_file("zarno.run", "3000000000\r\n");  // after 2038: four unsigned bytes
  auto r = site.run({"-l"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out,
            "CFGPORT V1.1 \n"
            "Converts textual configfile for Zarno (zarno.cfg)\n"
            "to new binary format (ZARNO.INI)\n"
            "Converting last rundate\n"
            "\nConversion done.\n");
  // 3000000000 is B2D05E00 in hexadecimal, stored as 00 5E D0 B2.
  EXPECT_EQ(site.key("LASTRUN"), n32(3000000000u));
  EXPECT_EQ(site.key("VIRCHK"), "<absent>");
}

TEST(CfgportRunDate, NoNumberOrANegativeOneGivesZero) {
  // The file exists in all three cases, and the key is written as zero. A missing zarno.run is a
  // different case that gives a warning and no key. The -5 must not wrap round to a huge unsigned
  // number.
  for (const char* run_text : {"", "yesterday\r\n", "-5\r\n"}) {
    // A new site for each text, so that a zero left by one round cannot satisfy the next.
    cfgport_site site;
    site.old_file("zarno.run", run_text);
    ASSERT_EQ(site.run({"-l"}).exit_code, 0);
    EXPECT_EQ(site.key("LASTRUN"), n32(0)) << run_text;
  }
}

// The converted profile, completed by the keys the old format lacks (as
// the installer's template profile holds them), satisfies the engine's
// strict reader and carries a real run.
TEST(CfgportEngine, EngineRunsOnTheConvertedProfile) {
  zt::bbs_tree tree;
  const std::string uploads = tree.add_area("Uploads", 1, "UPLOADS");
  ASSERT_TRUE(tree.add_file(uploads, "TOOL.TXT", "some tool\r\n", 1690000000));
  ASSERT_TRUE(zt::write_bytes(uploads + "/files.bbs", "TOOL.TXT     A handy tool\r\n"));
  ASSERT_TRUE(tree.write());
  // Scramble what the converter must set, so that the run proves it did.
  for (const char* key : {"TMPDIR", "FULLZIP", "FULLLIST", "IG-LEVEL", "LISTPACKER"})
    tree.settings.text(key, "");
  // The settings were changed after the tree was written, so they must be written again; the
  // converter then finds the emptied values in place.
  ASSERT_TRUE(tree.settings.write(tree.ini_path()));

  const std::vector<std::string> cfg = {
      "# settings of the old installation",
      "VIRCHK NO",
      "MINDELAY 0",
      "TMPDIR D:\\work",
      "BOXNAME Test Box",
      "FULLBACK D:\\lists\\back",
      "FULLPACKED D:\\lists",
      "FULLZIP full.zip",
      "FULLLIST D:\\lists\\FULL.LST",
      "NEWBACK D:\\lists\\back",
      "NEWPACKED D:\\lists",
      "NEWZIP new.zip",
      "NEWLIST D:\\lists\\NEW.LST",
      "SPECBACK D:\\lists\\back",
      "SPECPACKED D:\\lists",
      "SPECZIP spec.zip",
      "SPECLIST D:\\lists\\SPEC.LST",
      "TOPDOWN D:\\lists\\TOP.LST",
      "VIRSCAN true",
      "VIRLOG D:\\virus.log",
      "LISTPACKER zip -j -q",
      "BOXINFO Files for testing",
      "BRACKETS []",
      "NODESC No description",
      "MODDESC Music module",
      "DESCSEP |",
      "SYSOP Test Sysop",
      "BOARDLIST D:\\lists\\BOARDS.LST",
      "MULTISTART +",
      "UNZIP unzip -o -qq -C",
      // No IG-LEVEL line: the engine must still accept the level written.
  };
  ASSERT_TRUE(zt::write_bytes(tree / "zarno.cfg", joined(cfg, "\r\n", true)));
  // An older time than the engine's clock below, so the two possible values of LASTRUN can be told
  // apart at the end.
  ASSERT_TRUE(zt::write_bytes(tree / "zarno.run", "1600000000\r\n"));

  // Converter and engine share this setup, so that the engine reads the very profile the converter
  // has written.
  const zt::run_setup setup = tree.setup();
  auto converted = zt::run_program({zt::built_program_dir() + "/cfgport", "-a"}, setup);
  ASSERT_EQ(converted.exit_code, 0) << converted.out << converted.err;

  zt::run_setup engine_setup = setup;
  // Fixes the engine's clock, which makes the final LASTRUN predictable. Only the copy of the
  // setup is changed; the converter runs without it.
  engine_setup.env["ZARNO_FAKE_TIME"] = "1700000000";
  auto r = tree.run_zarno({"-f"}, engine_setup);
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(r.err, "");
  // The list went into its archive with the converted packer command.
  auto list = zt::run_program({"/usr/bin/unzip", "-p", tree / "lists/FULL.ZIP"});
  // unzip -p sends the archived file to standard output, so the checks below look into the list
  // itself. The archive's name is in upper case although the old file says full.zip.
  EXPECT_EQ(list.exit_code, 0) << list.err;
  EXPECT_NE(list.out.find("TOOL.TXT"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("Test Box"), std::string::npos) << list.out;
  std::string last_run;
  ASSERT_TRUE(zt::read_profile_key(tree.ini_path(), "LASTRUN", last_run));
  // The engine's own start time has replaced the 1600000000 taken from zarno.run, so the run got
  // as far as recording itself.
  EXPECT_EQ(last_run, n32(1700000000));
}

}  // namespace
