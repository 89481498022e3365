// Runs of the real engine over small BBS trees: adoption, the rules that
// drop entries, the walk over the areas, the board list and the extra
// directories, each files.bbs compared byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bbs_tree.h"
#include "expected_files_bbs.h"

namespace {

// Fixture for runs that need no fixed clock. A test adds areas and files to `tree`, calls run()
// and compares the resulting lists; since the tree stays on disk between calls, a second run()
// starts from the lists the first one left.
class AreasRun : public testing::Test {
 protected:
  // Writes the tree before each start, so that settings and areas added since the last call count.
  // A failed expectation does not stop the test, and the output is returned for further checks.
  zt::run_output run(const std::vector<std::string>& args) {
    EXPECT_TRUE(tree.write());
    zt::run_output r = tree.run_zarno(args);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    return r;
  }
  std::string files_bbs(const std::string& dir) { return zt::read_bytes(dir + "/files.bbs"); }
  bool has_files_bbs(const std::string& dir) { return zt::file_exists(dir + "/files.bbs"); }

  zt::bbs_tree tree;
};

// The header counts 3 files and 10 + 3 + 1 = 14 bytes: descript.ion appears neither in the list
// nor in the sums. Without MULTILINE the continuation line is joined to the first with a blank.
TEST_F(AreasRun, AdoptsMixedCaseUploadsAndASecondRunChangesNothing) {
  const std::string up = tree.add_area("Uploads", 1, "UP");
  zt::write_bytes(up + "/files.bbs", "GAME.ZIP [5] A game\r\n +for two\r\n");
  tree.add_file(up, "game.zip", "0123456789");
  tree.add_file(up, "New.Txt", "abc");
  tree.add_file(up, "README", "r");
  tree.add_file(up, "descript.ion", "not a file of the area");
  run({});
  const std::string first = files_bbs(up);
  EXPECT_EQ(first, zt::expected_area_header("Uploads", 1, 3, 14) +
                       "GAME.ZIP [005] A game for two\r\n"
                       "NEW.TXT [000] No description\r\n"
                       "README [000] No description\r\n");
  EXPECT_EQ(zt::read_bytes(up + "/files.bak"), "GAME.ZIP [5] A game\r\n +for two\r\n");

  run({});
  EXPECT_EQ(files_bbs(up), first);
  // The backup is made anew by the second run, although the list did not change: it now holds the
  // first run's result instead of the original text.
  EXPECT_EQ(zt::read_bytes(up + "/files.bak"), first);
}

TEST_F(AreasRun, KeepsDescriptionLinesWithMultiline) {
  tree.settings.number("MULTILINE", 1);
  tree.settings.character("DESCSEP", '|');
  const std::string up = tree.add_area("Uploads", 1, "UP");
  // Continuation lines marked with "+" and with ">" are both read, and both are written back with
  // "+".
  zt::write_bytes(up + "/files.bbs", "A.ZIP [1] one\r\n +two\r\n >three\r\n");
  tree.add_file(up, "a.zip", "1");
  run({});
  EXPECT_EQ(files_bbs(up), zt::expected_area_header("Uploads", 1, 1, 1) + "A.ZIP [001] one\r\n +two\r\n +three\r\n");
}

TEST_F(AreasRun, EqualBracketsAreWrittenAsSetAndTheNextRunReadsThemBack) {
  // The length is given because the data ends in a zero byte that belongs to the setting and would
  // otherwise be lost.
  tree.settings.data("BRACKETS", std::string("||\0", 3));
  const std::string up = tree.add_area("Uploads", 1, "UP");
  zt::write_bytes(up + "/files.bbs", "A.ZIP [12] one\r\n");
  tree.add_file(up, "a.zip", "1");
  const std::string expected = zt::expected_area_header("Uploads", 1, 1, 1) + "A.ZIP |012| one\r\n";
  // The first run meets square brackets although bars are set, the second meets the bars it wrote
  // itself. Both must yield the counter 12, or the expected line would differ.
  for (int night = 1; night <= 2; ++night) {
    run({});
    EXPECT_EQ(files_bbs(up), expected) << "run " << night;
  }
}

// GONE.ZIP has no file and A.ZIP is listed twice, differing in case. AUTOKILL drops the first
// kind, KILLDUPES the later of two equal names, whose counter 7 is not added to the 1 that stays.
// The last case has both settings off and gets the same result from -k and -e.
TEST_F(AreasRun, AutokillAndKilldupesDropEntries) {
  const struct {
    int autokill, killdupes;
    std::vector<std::string> args;
    std::string lines;
  } cases[] = {
      {0, 0, {}, "A.ZIP [001] first\r\nA.ZIP [007] second\r\nGONE.ZIP [003] gone more\r\n"},
      {1, 0, {}, "A.ZIP [001] first\r\nA.ZIP [007] second\r\n"},
      {0, 1, {}, "A.ZIP [001] first\r\nGONE.ZIP [003] gone more\r\n"},
      {1, 1, {}, "A.ZIP [001] first\r\n"},
      {0, 0, {"-k", "-e"}, "A.ZIP [001] first\r\n"},
  };
  for (const auto& c : cases) {
    // Each case gets a tree of its own, since a run rewrites the list that the next case would
    // read.
    zt::bbs_tree fresh;
    fresh.settings.number("AUTOKILL", c.autokill);
    fresh.settings.number("KILLDUPES", c.killdupes);
    const std::string up = fresh.add_area("Uploads", 1, "UP");
    zt::write_bytes(up + "/files.bbs",
                    "GONE.ZIP [3] gone\r\n +more\r\nA.ZIP [1] first\r\na.zip [7] second\r\n");
    fresh.add_file(up, "a.zip", "12");
    ASSERT_TRUE(fresh.write());
    const zt::run_output r = fresh.run_zarno(c.args);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string text = files_bbs(up);
    // Skips the header, which ends at the first empty line, by stepping over the four bytes of the
    // double line end.
    EXPECT_EQ(text.substr(text.find("\r\n\r\n") + 4), c.lines)
        << "AUTOKILL " << c.autokill << " KILLDUPES " << c.killdupes;
  }
}

// Both notes about the picture size must go, the one within the text and the one alone on a
// continuation line, which vanishes with it. The three-byte files hold no readable picture size,
// so no new note appears, and both counters fall to 0.
TEST_F(AreasRun, ResetCountersAndPictureRecheck) {
  const std::string up = tree.add_area("Pictures", 2, "PIC");
  zt::write_bytes(up + "/files.bbs",
                  "P.GIF [9] Pic [ Resinfo: 1 x 1 ]\r\n +[ Resinfo: 2 x 2 ]\r\nQ.GIF [4] q\r\n");
  tree.add_file(up, "p.gif", "GIF");
  tree.add_file(up, "q.gif", "GIF");
  run({"-r", "-N"});
  EXPECT_EQ(files_bbs(up), zt::expected_area_header("Pictures", 2, 2, 6) + "P.GIF [000] Pic\r\nQ.GIF [000] q\r\n");
}

TEST_F(AreasRun, WalkHonoursStartStopWorkAndIgnore) {
  std::vector<std::string> dirs;
  // The numbers are not in ascending order on purpose: this tells a walk that stops at an area
  // from a mere filter by range.
  for (int number : {5, 12, 25, 15}) {
    dirs.push_back(
        tree.add_area("Area", static_cast<std::int16_t>(number), "A" + std::to_string(number)));
  }
  // Names the areas that received a files.bbs, in the order they were added, and removes the lists
  // so that the next run is judged by its own work.
  const auto worked = [&] {
    std::string names;
    for (const std::string& dir : dirs) {
      if (has_files_bbs(dir)) names += std::filesystem::path(dir).filename().string() + " ";
      std::filesystem::remove(dir + "/files.bbs");
    }
    return names;
  };
  // The walk passes area 5, works 12 and ends at 25, which is above 20. Area 15 lies within the
  // range but comes after that point and is not reached.
  run({"-o", "10", "-s", "20"});
  EXPECT_EQ(worked(), "A12 ");
  // An area chosen with -b is worked even when -i names it as well.
  run({"-b", "12", "-i", "12"});
  EXPECT_EQ(worked(), "A12 ");
  run({"-i", "12"});
  EXPECT_EQ(worked(), "A5 A25 A15 ");
  run({"-b", "15", "-b", "5"});
  EXPECT_EQ(worked(), "A5 A15 ");
  run({});
  EXPECT_EQ(worked(), "A5 A12 A25 A15 ");
}

TEST_F(AreasRun, BoardListListsTheRangeAndWorksNoArea) {
  std::vector<std::string> dirs;
  for (int number : {5, 12, 25, 15}) {
    dirs.push_back(tree.add_area("Area " + std::to_string(number),
                                 static_cast<std::int16_t>(number), "A" + std::to_string(number)));
  }
  // An older list is in place, to show that it is replaced and not appended to.
  zt::write_bytes(tree / "lists/BOARDS.LST", "old list\r\n");
  // The range takes in 12, 25 and 15, in the order of the configuration. -b 5 has no influence on
  // the list, and area 5 is below the start.
  run({"-l", "-o", "10", "-s", "30", "-b", "5"});
  const std::string list = zt::read_bytes(tree / "lists/BOARDS.LST");
  // rfind with position 0 tests for the beginning of the text. The rest of that first line varies,
  // so the comparison below starts after it.
  ASSERT_EQ(list.rfind("* Boardlist generated by Zarno V3.50 on ", 0), 0u) << list;
  EXPECT_EQ(list.substr(list.find("\r\n") + 2),
            "* Mailbox: Test Box\r\n* Sysop  : Test Sysop\r\n\r\n"
            "12: Area 12\r\n25: Area 25\r\n15: Area 15\r\n\r\n* Totally 3 areas available\r\n");
  for (const std::string& dir : dirs) EXPECT_FALSE(has_files_bbs(dir)) << dir;
}

TEST_F(AreasRun, ExtraDirectoriesWithAndWithoutTheAreas) {
  const std::string area = tree.add_area("Uploads", 1, "UP");
  tree.add_file(area, "a.zip", "1");
  const std::string extra = tree / "extra";
  zt::make_dirs(extra + "/sub");
  tree.add_file(extra, "tool.exe", "12");
  tree.add_file(extra, "banner.bbs", "b");

  run({"-P", "D:\\extra"});
  // One file of 2 bytes: neither banner.bbs nor the subdirectory is listed or counted.
  EXPECT_EQ(files_bbs(extra), zt::expected_path_header("D:\\extra", 1, 2) + "TOOL.EXE [000] No description\r\n");
  EXPECT_FALSE(has_files_bbs(area)) << "-P alone leaves the areas alone";

  // The comment and the empty line must be skipped, and the path with a forward slash must lead to
  // the same header as D:\extra did.
  zt::write_bytes(tree / "dirs.lst", "# list\r\n\r\nD:/extra\r\n");
  // With -I the areas are worked in addition to the extra directory, which by now holds the list
  // of the first run; its sums must not change through that.
  run({"-P", "@D:\\dirs.lst", "-I"});
  EXPECT_EQ(files_bbs(extra), zt::expected_path_header("D:\\extra", 1, 2) + "TOOL.EXE [000] No description\r\n");
  EXPECT_EQ(files_bbs(area), zt::expected_area_header("Uploads", 1, 1, 1) + "A.ZIP [000] No description\r\n");
}

TEST_F(AreasRun, AnUnreadableFilesBbsIsLeftAlone) {
  const std::string up = tree.add_area("Uploads", 1, "UP");
  const std::string other = tree.add_area("Other", 2, "OTHER");
  // A directory under the list's name cannot be read as a file. The run must report it and still
  // exit with 0, which run() checks, leave the directory in place and go on to the next area.
  zt::make_dirs(up + "/FILES.BBS");
  tree.add_file(up, "a.zip", "1");
  tree.add_file(other, "b.zip", "1");
  const zt::run_output r = run({});
  EXPECT_NE(r.err.find("files.bbs"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::is_directory(up + "/FILES.BBS"));
  EXPECT_EQ(files_bbs(other), zt::expected_area_header("Other", 2, 1, 1) + "B.ZIP [000] No description\r\n");
}

}  // namespace
