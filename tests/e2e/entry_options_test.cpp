// Options whose effect run control carries out: the -L log, the -A prompt
// answered from standard input, and -P with and without -I.
#include <gtest/gtest.h>

#include <string>

#include "bbs_tree.h"

namespace {

class EntryOptions : public testing::Test {
 protected:
  void SetUp() override {
    area = tree.add_area("Games", 1, "Games");
    ASSERT_TRUE(tree.add_file(area, "game.zip", "not empty", 1600000000));
    ASSERT_TRUE(zt::write_bytes(area + "/files.bbs", "GAME.ZIP [001] A game\r\n"));
    extra = tree / "extra";
    ASSERT_TRUE(zt::make_dirs(extra));
    ASSERT_TRUE(tree.add_file(extra, "tool.zip", "not empty", 1600000000));
    ASSERT_TRUE(tree.write());
  }
  bool area_worked() const { return zt::file_exists(area + "/files.bak"); }
  bool extra_worked() const {
    return zt::file_exists(extra + "/files.bbs") || zt::file_exists(extra + "/FILES.BBS");
  }

  zt::bbs_tree tree;
  std::string area, extra;
};

TEST_F(EntryOptions, FileLogIsCreatedInTheCurrentDirectory) {
  auto r = tree.run_zarno({"-L"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(zt::file_exists(tree / "logfile.znd"));
}

TEST_F(EntryOptions, FileLogThatCannotBeCreatedIsLeftOff) {
  ASSERT_TRUE(zt::make_dirs(tree / "logfile.znd"));
  auto r = tree.run_zarno({"-L"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "Unable to open logfile logfile.znd\n");
}

TEST_F(EntryOptions, AlternativeListNameFromThePrompt) {
  zt::run_setup s = tree.setup();
  s.input = "ALT.LST Weekly\n";
  auto r = tree.run_zarno({"-A", "-f"}, s);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("Please enter name for alternative Fulllist: "
                       "Please enter title for alternative Fulllist: \n"),
            std::string::npos)
      << r.out;
}

TEST_F(EntryOptions, NoAnswerAtThePromptEndsWithFiveAndSaysSo) {
  // Input ends before the name, and before the title.
  for (const char* input : {"", "ALT.LST"}) {
    zt::run_setup s = tree.setup();
    s.input = input;
    auto r = tree.run_zarno({"-A"}, s);
    EXPECT_EQ(r.exit_code, 5) << input;
    EXPECT_EQ(r.err, "\nZarno: FATAL ERROR:\nNo name for the alternative Fulllist: input ended\n")
        << input;
    std::string lastrun;
    EXPECT_FALSE(zt::read_profile_key(tree.ini_path(), "LASTRUN", lastrun)) << input;
  }
}

TEST_F(EntryOptions, ExtraDirectoryAloneLeavesTheAreas) {
  auto r = tree.run_zarno({"-P", "D:\\extra"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(extra_worked());
  EXPECT_FALSE(area_worked());
}

TEST_F(EntryOptions, ExtraDirectoryWithIWorksTheAreasToo) {
  auto r = tree.run_zarno({"-P", "D:\\extra", "-I"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(extra_worked());
  EXPECT_TRUE(area_worked());
}

TEST_F(EntryOptions, IAloneLeavesTheAreas) {
  auto r = tree.run_zarno({"-I"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(area_worked());
}

}  // namespace
