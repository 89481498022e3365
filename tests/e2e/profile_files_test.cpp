// The profiles as files a sysop keeps by hand: the engine and the converter
// change only the lines of the keys they write, name the file and line of
// a profile they cannot read, and refuse a write-protected ZARNO.INI.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "bbs_tree.h"

namespace {

// Splits at LF only, so in CR LF text each line keeps its CR: "a\r\n\r\n" gives "a\r" and "\r". A
// final LF adds no empty line at the end.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// ZARNO.INI as the tree writes it, with a sysop's comments and blank lines
// between its lines, CR LF line ends and a LASTRUN line of their own.
std::string hand_edited(const std::string& plain) {
  std::string text = "; ZARNO.INI of the Night Owl BBS\r\n; keep a copy before editing!\r\n\r\n";
  int n = 0;
  for (const std::string& line : lines_of(plain)) {
    text += line + "\r\n";
    // The line must equal the section name exactly, so `plain` needs bare LF line ends. With CR LF
    // it would read "[ZARNO]\r", no LASTRUN line would be put in, and the search for it in the
    // engine test would find nothing to replace.
    if (line == "[ZARNO]") text += "; last night's run\r\nLASTRUN = hex: 00 00 00 00\r\n";
    if (++n % 4 == 0) text += "   ; note " + std::to_string(n) + "\r\n";
    if (n % 7 == 0) text += "\r\n";
  }
  return text + "; end of the file\r\n";
}

// Spells a value the way the profile does: the bytes 40 42 0F 00 under LASTRUN give "LASTRUN =
// hex: 40 42 0F 00", without a line end.
std::string hex_line(const std::string& key, const std::string& bytes) {
  std::string line = key + " = hex:";
  // Room for a space, two digits and the closing NUL.
  char pair[4];
  // Unsigned, since a negative char would be widened to FFFFFF80 for 0x80 and be cut to " FF" in
  // the buffer.
  for (unsigned char b : bytes) {
    std::snprintf(pair, sizeof pair, " %02X", b);
    line += pair;
  }
  return line;
}

class ProfileFiles : public testing::Test {
 protected:
  // The tree has to be written first, as the tests read and edit the ZARNO.INI it makes. A failed
  // ASSERT here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(tree.write());
    ASSERT_TRUE(zt::write_bytes(tree / "bbs/SYSFILE.DAT", ""));
    ASSERT_TRUE(zt::make_dirs(tree / "old"));
  }
  // Runs cfgport in old/, where zarno.cfg and zarno.run lie.
  zt::run_output run_cfgport(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{zt::built_program_dir() + "/cfgport"};
    argv.insert(argv.end(), args.begin(), args.end());
    // The converter runs with the tree's own setup, changed only in its work directory, so that it
    // finds its input files by their bare names.
    zt::run_setup s = tree.setup();
    s.work_dir = tree / "old";
    return zt::run_program(argv, s);
  }
  // Lets one test drive both programs; a name other than "zarno" means the converter.
  zt::run_output run(const std::string& program, const std::vector<std::string>& args) const {
    return program == "zarno" ? tree.run_zarno(args) : run_cfgport(args);
  }

  zt::bbs_tree tree;
};

TEST_F(ProfileFiles, EngineChangesOnlyTheLastRunLine) {
  const std::string before = hand_edited(zt::read_bytes(tree.ini_path()));
  ASSERT_TRUE(zt::write_bytes(tree.ini_path(), before));
  const zt::run_output r = tree.run_zarno({});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::string lastrun;
  ASSERT_TRUE(zt::read_profile_key(tree.ini_path(), "LASTRUN", lastrun));
  // Had the engine written nothing, the key would still be four zero bytes and the comparison
  // below would pass on an untouched file.
  ASSERT_NE(lastrun, std::string(4, '\0'));
  std::string expected = before;
  const std::string old_line = "LASTRUN = hex: 00 00 00 00";
  // The expected file is the old one with this single line exchanged. The CR LF behind it is not
  // part of `old_line` and stays, so the comparison of all bytes also catches a lost comment,
  // blank line or line end.
  expected.replace(expected.find(old_line), old_line.size(), hex_line("LASTRUN", lastrun));
  EXPECT_EQ(zt::read_bytes(tree.ini_path()), expected);
}

TEST_F(ProfileFiles, ConverterChangesOnlyTheLinesOfItsKeys) {
  const std::string before = hand_edited(zt::read_bytes(tree.ini_path()));
  ASSERT_TRUE(zt::write_bytes(tree.ini_path(), before));
  ASSERT_TRUE(zt::write_bytes(tree / "old/zarno.cfg", "VIRCHK YES\r\nBOXNAME Old Owl\r\nIG-LEVEL EXTRA\r\n"));
  ASSERT_TRUE(zt::write_bytes(tree / "old/zarno.run", "1000000\r\n"));
  const zt::run_output r = run_cfgport({"-a"});
  ASSERT_EQ(r.exit_code, 0) << r.err;

  const std::vector<std::string> old_lines = lines_of(before);
  const std::vector<std::string> new_lines = lines_of(zt::read_bytes(tree.ini_path()));
  // With no line added or removed, line i of the old file can be held against line i of the new
  // one.
  ASSERT_EQ(new_lines.size(), old_lines.size());
  int changed = 0;
  for (std::size_t i = 0; i < old_lines.size(); ++i) {
    if (new_lines[i] == old_lines[i]) continue;
    ++changed;
    // Only a key's own line changes, and it stays that key's.
    const std::size_t equals = old_lines[i].find(" = ");
    // The first character is looked at only once " = " was found, so an empty line is never
    // indexed. A changed comment fails here even if it holds an equals sign.
    ASSERT_TRUE(equals != std::string::npos && old_lines[i][0] != ';') << old_lines[i];
    // Compares the key with its " = ": for LASTRUN the sign is found at 7, so the first 10
    // characters must agree and only the value may differ.
    EXPECT_EQ(new_lines[i].substr(0, equals + 3), old_lines[i].substr(0, equals + 3))
        << old_lines[i] << " -> " << new_lines[i];
  }
  // Keeps the loop from passing on a converter that changed next to nothing.
  EXPECT_GT(changed, 3);
  std::string bytes;
  ASSERT_TRUE(zt::read_profile_key(tree.ini_path(), "BOXNAME", bytes));
  // The length is given because the stored text includes its closing NUL: seven characters and one
  // more. Without it the constructor would stop at the NUL.
  EXPECT_EQ(bytes, std::string("Old Owl\0", 8));
  ASSERT_TRUE(zt::read_profile_key(tree.ini_path(), "LASTRUN", bytes));
  // The decimal text in zarno.run must come back as the same number from the bytes of the key.
  EXPECT_EQ(zt::le32(bytes), 1000000);
}

// A ZARNO.INI without write permission is the old read-only file: every
// writer says it could not write it, and it stays as it was (also for root).
struct protected_case {
  const char* name;
  const char* program;
  std::vector<std::string> args;
  const char* err;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// `protected_case`. It prints a failing case by name.
void PrintTo(const protected_case& c, std::ostream* os) { *os << c.name; }

const protected_case protected_cases[] = {
    {"EngineRun", "zarno", {}, "\nZarno: FATAL ERROR:\nCan't write LASTRUN into D:\\zarno\\ZARNO.INI !!\n"},
    {"EngineDashU", "zarno", {"-U"},
     "\nZarno: FATAL ERROR:\nCan't write LASTRUN into D:\\zarno\\ZARNO.INI !!\n"},
    {"ConverterConfig", "cfgport", {}, "Error: Unable to write D:\\zarno\\ZARNO.INI !!\n"},
    {"ConverterRunDate", "cfgport", {"-l"}, "Error: Unable to write D:\\zarno\\ZARNO.INI !!\n"},
};

class WriteProtectedProfile : public ProfileFiles,
                              public testing::WithParamInterface<protected_case> {};

TEST_P(WriteProtectedProfile, IsNotWrittenAndTheWriterSaysSo) {
  const protected_case& c = GetParam();
  // Both input files are laid out for every case, so a converter run can't fail for want of input
  // instead of the write protection.
  ASSERT_TRUE(zt::write_bytes(tree / "old/zarno.cfg", "VIRCHK YES\r\n"));
  ASSERT_TRUE(zt::write_bytes(tree / "old/zarno.run", "12\r\n"));
  const std::string before = zt::read_bytes(tree.ini_path());
  namespace fs = std::filesystem;
  const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // Replaces the whole mode by 0444. Root may write such a file all the same, so a program run as
  // root must look at the mode itself to refuse.
  fs::permissions(tree.ini_path(), read_only);
  const zt::run_output r = run(c.program, c.args);
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.err, c.err);
  // Neither program may report success on its output after the failed write.
  EXPECT_EQ(r.out.find("All done"), std::string::npos);
  EXPECT_EQ(r.out.find("Conversion done"), std::string::npos);
  EXPECT_EQ(zt::read_bytes(tree.ini_path()), before);
  // A writer that lifted the protection, or put a new file in its place with another mode, would
  // show here.
  EXPECT_EQ(fs::status(tree.ini_path()).permissions(), read_only);
}

// The names become part of the test names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Profiles, WriteProtectedProfile, testing::ValuesIn(protected_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A damaged profile is named with file and line (the engine says nothing
// of the keys the damage leaves unread); nothing is written into it.
TEST_F(ProfileFiles, DamagedSettingsProfileIsNamedWithItsLine) {
  std::vector<std::string> lines = lines_of(zt::read_bytes(tree.ini_path()));
  lines.insert(lines.begin() + 6, "this line is no profile line");
  std::string damaged;
  for (const std::string& line : lines) damaged += line + "\n";
  ASSERT_TRUE(zt::write_bytes(tree.ini_path(), damaged));

  const zt::run_output engine = tree.run_zarno({});
  EXPECT_EQ(engine.exit_code, 5);
  EXPECT_EQ(engine.err, "Error in " + tree.ini_path() + ", line 7\n");

  ASSERT_TRUE(zt::write_bytes(tree / "old/zarno.cfg", "VIRCHK YES\r\n"));
  const zt::run_output converter = run_cfgport({});
  EXPECT_EQ(converter.exit_code, 5);
  // The converter first says what it could not write, then where the profile is damaged; the order
  // is part of the comparison.
  EXPECT_EQ(converter.err, "Error: Unable to write D:\\zarno\\ZARNO.INI !!\nError in " +
                               tree.ini_path() + ", line 7\n");
  EXPECT_EQ(zt::read_bytes(tree.ini_path()), damaged);
}

TEST_F(ProfileFiles, DamagedUserProfileIsNamedWithItsLine) {
  ASSERT_TRUE(zt::write_bytes(tree.user_ini_path(), "[ZARNO]\nINSTDIR = D:\\zarno\n"));
  ASSERT_TRUE(zt::write_bytes(tree / "old/zarno.cfg", "VIRCHK YES\r\n"));
  for (const char* program : {"zarno", "cfgport"}) {
    const zt::run_output r = run(program, {});
    EXPECT_EQ(r.exit_code, 5) << program;
    // The advice to install again goes to the output, while the place of the damage goes to the
    // error stream.
    EXPECT_EQ(r.out, "Error: ZARNO not installed correctly !!\n       Please run ZNINST again !!\n")
        << program;
    EXPECT_EQ(r.err, "Error in " + tree.user_ini_path() + ", line 2\n") << program;
  }
}

}  // namespace
