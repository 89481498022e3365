// Options whose effect run control carries out: the -L log, the -A prompt
// answered from standard input, and -P with and without -I.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bbs_tree.h"

namespace {

// Each test runs the engine with one set of options and reads the effect from its exit code, its
// output and the files it leaves. SetUp builds an area that already has a files.bbs and, outside
// the areas, an extra directory that has none, so work on the two is proved differently: by a
// files.bak in the area, by a new files.bbs in the extra directory. Runs within one test share the
// tree, so what the first leaves behind is still there for the second.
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
  // SetUp plants files.bbs itself, so its presence proves nothing; the old content turns up as
  // files.bak only once the engine has replaced it.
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
  // A directory that already has the log's name makes opening it as a file fail.
  ASSERT_TRUE(zt::make_dirs(tree / "logfile.znd"));
  auto r = tree.run_zarno({"-L"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "Unable to open logfile logfile.znd\n");
}

TEST_F(EntryOptions, AlternativeListNameFromThePrompt) {
  zt::run_setup s = tree.setup();
  // One line answers both prompts: the name ends at the blank and the rest is the title. Piped
  // input is not echoed, so the two prompts follow each other directly in the output.
  s.input = "ALT.LST Weekly\n";
  auto r = tree.run_zarno({"-A", "-f"}, s);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("Please enter name for alternative Fulllist: "
                       "Please enter title for alternative Fulllist: \n"),
            std::string::npos)
      << r.out;
}

TEST_F(EntryOptions, NoAnswerAtThePromptEndsWithFiveAndSaysWhatWasMissing) {
  const struct {
    const char* input;
    const char* missing;
  } cases[] = {
      {"", "No name for the alternative Fulllist: input ended\n"},
      {"ALT.LST", "No title for the alternative Fulllist: input ended\n"},
  };
  for (const auto& c : cases) {
    zt::run_setup s = tree.setup();
    s.input = c.input;
    auto r = tree.run_zarno({"-A"}, s);
    EXPECT_EQ(r.exit_code, 5) << c.input;
    EXPECT_EQ(r.err, std::string("\nZarno: FATAL ERROR:\n") + c.missing) << c.input;
    // LASTRUN is not in the tree's default settings, so finding it here would mean that the
    // broken-off run was counted as a completed one.
    std::string lastrun;
    EXPECT_FALSE(zt::read_profile_key(tree.ini_path(), "LASTRUN", lastrun)) << c.input;
  }
}

// -AFULL names the list FULL, as -N and the options with an argument take
// what is attached; its letters are no options of their own.
TEST_F(EntryOptions, NameAttachedToAIsTheListsName) {
  auto r = tree.run_zarno({"-AALT.LST", "-H", "Weekly"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out.find("Please enter"), std::string::npos) << r.out;
  EXPECT_NE(zt::read_bytes(tree / "ALT.LST").find("* Weekly of "), std::string::npos);

  // Without -H the list gets the default title, still without a prompt.
  r = tree.run_zarno({"-AFULL"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out.find("Please enter"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Generating full filelist"), std::string::npos) << "no -f in FULL";
  EXPECT_NE(zt::read_bytes(tree / "FULL").find("* Alternative Filelist of "), std::string::npos);
}

TEST_F(EntryOptions, MoreThanTwoHundredAreasAreToldAndTheRunGoesOn) {
  std::vector<std::string> args;
  // The numbers run from 101 to 302: the first 200 end at 300, so 301 is the first one dropped.
  // Area 1 is not among them and must still be worked.
  for (int i = 1; i <= 202; ++i) args.push_back("-i" + std::to_string(i + 100));
  auto r = tree.run_zarno(args);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err,
            "ZARNO WARNING: Switch -i takes at most 200 boards:\n"
            "board 301 and every later one are left out\n");
  EXPECT_TRUE(area_worked());
}

// Areas may carry negative numbers, and -b and -i reach them.
TEST_F(EntryOptions, NegativeAreaNumbers) {
  const std::string minus = tree.add_area("Minus five", -5, "Minus");
  ASSERT_TRUE(tree.add_file(minus, "neg.zip", "not empty", 1600000000));
  // SetUp wrote the tree before this area was added, so it has to be written again.
  ASSERT_TRUE(tree.write());
  auto r = tree.run_zarno({"-b", "-5"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(zt::file_exists(minus + "/files.bbs") || zt::file_exists(minus + "/FILES.BBS"));
  // This also prepares the second run: with no files.bak yet, the one found after -i-5 can only
  // come from that run.
  EXPECT_FALSE(area_worked());

  r = tree.run_zarno({"-i-5"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(area_worked());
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
