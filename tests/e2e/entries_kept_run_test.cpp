// Entries that must come through run after run unchanged: counters between
// any BRACKETS pair, names a files.bbs line cannot hold, subdirectories of
// an area. Each case runs the real engine on its own tree several nights in
// a row and compares files.bbs byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bbs_tree.h"
#include "expected_files_bbs.h"

namespace {

class EntriesKept : public testing::Test {
 protected:
  zt::run_output run(const std::vector<std::string>& args = {}) {
    EXPECT_TRUE(tree.write());
    zt::run_output r = tree.run_zarno(args);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    return r;
  }
  std::string files_bbs() const { return zt::read_bytes(up + "/files.bbs"); }
  void brackets(const char* pair) { tree.settings.data("BRACKETS", std::string(pair, 2) + '\0'); }

  zt::bbs_tree tree;
  std::string up = tree.add_area("Uploads", 1, "UP");
};

// A files.bbs as an installation with equal BRACKETS writes it is read
// whole, and written again in that form.
TEST_F(EntriesKept, EqualBracketsOfTheBbsAreReadAndWrittenAgain) {
  brackets("||");
  zt::write_bytes(up + "/files.bbs", "DISKTOOL.ZIP |025| Disk tool\r\n +for floppies\r\n");
  tree.add_file(up, "disktool.zip", "1");
  const std::string expected =
      zt::expected_area_header("Uploads", 1, 1, 1) + "DISKTOOL.ZIP |025| Disk tool for floppies\r\n";
  for (int night = 1; night <= 3; ++night) {
    run();
    EXPECT_EQ(files_bbs(), expected) << "night " << night;
  }
}

// A closing character that is a digit cannot stand behind the counter's
// digits; what is written instead reads back the same every night.
TEST_F(EntriesKept, ADigitAsClosingBracketAddsNothingNightAfterNight) {
  for (const char* pair : {"99", "[9", "(0"}) {
    SCOPED_TRACE(pair);
    brackets(pair);
    zt::write_bytes(up + "/files.bbs", "DEMO.ZIP [290] Demo\r\n");
    tree.add_file(up, "demo.zip", "1");
    const std::string expected = zt::expected_area_header("Uploads", 1, 1, 1) + "DEMO.ZIP [290] Demo\r\n";
    for (int night = 1; night <= 3; ++night) {
      run();
      EXPECT_EQ(files_bbs(), expected) << "night " << night;
    }
  }
}

// "my file.zip" would read back as MY: adopted again every night, its
// description and counter lost each time. It is left out and named once.
TEST_F(EntriesKept, ANameWithABlankIsNotAdoptedAndNamedOncePerRun) {
  tree.settings.number("VERBOSE", 1);
  tree.add_file(up, "my file.zip", "12");
  tree.add_file(up, "ok.zip", "1");
  zt::write_bytes(up + "/files.bbs", "OK.ZIP [004] Fine\r\n");
  const std::string expected = zt::expected_area_header("Uploads", 1, 1, 1) + "OK.ZIP [004] Fine\r\n";
  for (int night = 1; night <= 2; ++night) {
    const zt::run_output r = run({"-L"});
    EXPECT_EQ(files_bbs(), expected) << "night " << night;
    const std::string said = "'my file.zip' in D:\\FILES\\UP\\ is not adopted";
    const std::size_t first = r.out.find(said);
    EXPECT_NE(first, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(said, first + 1), std::string::npos) << r.out;
    EXPECT_EQ(zt::read_bytes(tree / "logfile.znd"),
              "my file.zip: not adopted, a files.bbs line cannot hold this name\r\nOK.ZIP\r\n");
  }
}

// In an extra directory a name with '*' in its first or second place
// would read back as a comment line; it is left out too.
TEST_F(EntriesKept, AnExtraDirectoryLeavesOutNamesItsLinesCannotHold) {
  tree.settings.number("VERBOSE", 1);
  const std::string extra = tree / "extra";
  ASSERT_TRUE(zt::make_dirs(extra));
  tree.add_file(extra, "two words.txt", "12");
  tree.add_file(extra, "x*.txt", "12");
  tree.add_file(extra, "tool.exe", "1");
  for (int night = 1; night <= 2; ++night) {
    const zt::run_output r = run({"-P", "D:\\extra"});
    EXPECT_EQ(zt::read_bytes(extra + "/files.bbs"),
              zt::expected_path_header("D:\\extra", 1, 1) + "TOOL.EXE [000] No description\r\n");
    EXPECT_NE(r.out.find("'two words.txt' in D:\\extra\\ is not adopted"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("'x*.txt' in D:\\extra\\ is not adopted"), std::string::npos) << r.out;
  }
}

// A subdirectory is no file a caller can download: it is never adopted,
// so AUTOKILL no longer removes it and the scan no longer adds it again.
TEST_F(EntriesKept, ASubdirectoryIsNeverAdopted) {
  tree.settings.number("AUTOKILL", 1);
  ASSERT_TRUE(zt::make_dirs(up + "/sub"));
  tree.add_file(up, "a.zip", "1");
  zt::write_bytes(up + "/files.bbs", "A.ZIP [003] Kept\r\n");
  const std::string expected = zt::expected_area_header("Uploads", 1, 1, 1) + "A.ZIP [003] Kept\r\n";
  for (int night = 1; night <= 2; ++night) {
    run({"-L"});
    EXPECT_EQ(files_bbs(), expected) << "night " << night;
    EXPECT_EQ(zt::read_bytes(tree / "logfile.znd"), "A.ZIP\r\n");
  }
}

}  // namespace
