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

}  // namespace
