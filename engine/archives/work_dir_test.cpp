/*
 * Runs the cleaning, the purge and the readiness check on real directories and looks at what is
 * left on disk. The fixture makes "work" the held work directory before each test; a test that
 * needs another one calls use_work_dir again. Files under "outside" show that links are removed
 * without touching what they point to.
 */
#include "work_dir.h"

#include <filesystem>
#include <vector>

#include "archives.h"
#include "area_test_support.h"

namespace fs = std::filesystem;

namespace {

class WorkDir : public area_test {
 protected:
  void SetUp() override {
    area_test::SetUp();
    // The directory has to exist before use_work_dir can open it.
    fs::create_directories(linux_path("work"));
    use_work_dir("work");
    engine().settings.start_drive = 'C';
    // leave_work_dir goes back to this directory, so a clean_work_dir ends where the test began.
    engine().settings.start_dir = os2::current_dir();
    start_dir = os2::current_dir();
  }
  // As the run does at its start: named, then held.
  void use_work_dir(const std::string& relative) {
    engine().settings.tmp_drive = 'C';
    // substr(2) cuts off the drive and its colon, which work_dir_path puts in front again from
    // tmp_drive.
    engine().settings.TMPDIR = dos_path(relative).substr(2);
    ASSERT_TRUE(hold_work_dir());
  }
  // Top-level names only, in no fixed order, so the tests compare it with one name at most. It
  // reads by path, not through the held handle.
  std::vector<std::string> work_contents() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(linux_path("work"))) names.push_back(e.path().filename());
    return names;
  }

  std::string start_dir;
};

TEST_F(WorkDir, CleaningRemovesTheCopyAndEveryDescriptionFile) {
  for (const char* name : {"work/COPY.ZIP", "work/file_id.diz", "work/FILE_ID.DIZ", "work/Desc.Sdi",
                           "work/keep.txt"}) {
    write(name, "x");
  }
  // A description file its owner may only read has to go as well.
  fs::permissions(linux_path("work/FILE_ID.DIZ"), fs::perms::owner_read);
  clean_work_dir("COPY.ZIP");
  EXPECT_EQ(work_contents(), std::vector<std::string>{"keep.txt"});
  EXPECT_EQ(os2::current_dir(), start_dir);
}

TEST_F(WorkDir, CleaningRemovesWhateverStandsUnderADescriptionName) {
  write("outside/keep.txt", "keep");
  fs::create_directory_symlink(linux_path("outside"), linux_path("work/FILE_ID.DIZ"));
  fs::create_symlink(linux_path("outside/keep.txt"), linux_path("work/desc.sdi"));
  // Here the description name belongs to a directory with content, so its whole tree has to go.
  write("work/DESC.SDI/inner/x", "x");
  write("work/other/keep.txt", "not a description name");
  // No COPY.ZIP exists here; the description names are cleared all the same.
  clean_work_dir("COPY.ZIP");
  EXPECT_EQ(work_contents(), std::vector<std::string>{"other"});
  EXPECT_EQ(read("outside/keep.txt"), "keep");
}

TEST_F(WorkDir, CleaningTakesAFullPathAsItIs) {
  write("elsewhere/zarno.jpg", "x");
  write("work/zarno.jpg", "stays: the full path names another file");
  // The separators make is_work_dir_name false, so the path is deleted as given and not looked up
  // in the work directory.
  clean_work_dir(dos_path("elsewhere/zarno.jpg"));
  EXPECT_FALSE(exists("elsewhere/zarno.jpg"));
  EXPECT_TRUE(exists("work/zarno.jpg"));
}

// "a||" loses one separator, not both, and "" must not reach the look at the last character. The
// '|' cases rest on DESCSEP being '|', which the test does not set itself.
TEST_F(WorkDir, CleaningDropsOneTrailingSeparator) {
  const struct {
    std::string before, after;
  } cases[] = {{"a|b|", "a|b"}, {"a||", "a|"}, {"line\n", "line"}, {"x", "x"}, {"", ""}};
  for (const auto& c : cases) {
    extracted_desc = c.before;
    clean_work_dir("NONE.ZIP");
    EXPECT_EQ(extracted_desc, c.after) << c.before;
  }
  // extracted_desc outlives the test, so it is left empty for the next one.
  extracted_desc.clear();
}

TEST_F(WorkDir, PurgeEmptiesTheTreeButNothingOutsideIt) {
  write("outside/keep.txt", "keep");
  write("work/.hidden", "h");
  write("work/a/b/deep.txt", "d");
  write("work/readonly.txt", "r");
  fs::permissions(linux_path("work/readonly.txt"), fs::perms::owner_read);
  // The purge must remove this link itself and not walk through it into "outside".
  fs::create_directory_symlink(linux_path("outside"), linux_path("work/link"));
  purge_tmpdir();
  EXPECT_TRUE(fs::is_directory(linux_path("work")));
  EXPECT_TRUE(work_contents().empty());
  EXPECT_EQ(read("outside/keep.txt"), "keep");
  EXPECT_EQ(os2::current_dir(), start_dir);
}

TEST_F(WorkDir, PurgeThroughALinkEmptiesTheDirectoryItPointsTo) {
  fs::create_directories(linux_path("real_work"));
  write("real_work/sub/left.txt", "left");
  fs::create_directory_symlink(linux_path("real_work"), linux_path("work_link"));
  // Holds anew, in place of the "work" directory from SetUp; opening the link reaches real_work.
  use_work_dir("work_link");
  purge_tmpdir();
  EXPECT_TRUE(fs::is_symlink(linux_path("work_link")));
  EXPECT_TRUE(fs::is_directory(linux_path("real_work")));
  EXPECT_TRUE(fs::is_empty(linux_path("real_work")));
}

TEST_F(WorkDir, ReadyMeansEmptyAfterPurgingWhatWasLeft) {
  // Already empty, so this call returns without a purge; the next one has to purge first.
  EXPECT_TRUE(work_dir_ready());
  write("work/left/over.txt", "x");
  EXPECT_TRUE(work_dir_ready());
  EXPECT_TRUE(work_contents().empty());
  EXPECT_EQ(os2::current_dir(), start_dir);
}

// The directory the dots reach is the one held and emptied, never the one
// above it.
TEST_F(WorkDir, PurgeOfADirectoryNamedByDotsEmptiesTheDirectoryItReaches) {
  // This also creates work/sub, without which "work/sub/.." could not be opened.
  write("work/sub/gone.txt", "gone");
  write("outside/keep.txt", "keep");
  use_work_dir("work/sub/..");
  purge_tmpdir();
  EXPECT_TRUE(work_contents().empty());
  EXPECT_TRUE(exists("outside/keep.txt"));
  EXPECT_EQ(os2::current_dir(), start_dir);
}

// Renamed away after it was held, the work directory is still the one
// emptied; what took its name is left alone.
TEST_F(WorkDir, PurgeEmptiesTheHeldDirectoryWhateverItsNameBecame) {
  write("work/left.txt", "left");
  fs::rename(linux_path("work"), linux_path("moved"));
  // Creates a new directory under the old name, which a purge going by path would empty by
  // mistake.
  write("work/other.txt", "another's");
  purge_tmpdir();
  EXPECT_TRUE(fs::is_empty(linux_path("moved")));
  EXPECT_EQ(read("work/other.txt"), "another's");
}

}  // namespace
