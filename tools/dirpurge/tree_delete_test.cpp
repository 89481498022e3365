/*
 * Tests the tree deletion functions directly and through the dirpurge program. Each test gets a
 * fresh root with a directory named outside, which links in the test trees point to; finding its
 * files intact afterwards shows that no link was followed. make_work_tree builds the awkward cases
 * for ordinary depths, make_deep_tree those for very long chains, and run_dirpurge turns the
 * program's end into an exit code to compare.
 */
#include "tree/tree_delete.h"

using os2::purge_result;
using os2::purge_tree;
using os2::purgeable_path;

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class TreeDelete : public testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "dirpurge.XXXXXX").string();
    // mkdtemp writes the final name into templ, so root must be set after this call.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    root = templ;
    outside = root / "outside";
    fs::create_directories(outside / "deep");
    write(outside / "keep.txt", "keep");
    write(outside / "deep" / "keep2.txt", "keep");
  }
  void TearDown() override {
    // A tree too deep for paths is left by a failed test only.
    purge_tree((root / "deep").string());
    std::error_code ec;
    // Each directory gets its owner permissions back before the iterator steps into it, so even
    // one left closed by a failed test can be entered and removed.
    for (auto& p : fs::recursive_directory_iterator(root, ec))
      fs::permissions(p.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  void expect_outside_intact() {
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::exists(outside / "deep" / "keep2.txt"));
  }
  // A tree with everything that makes deleting awkward.
  fs::path make_work_tree() {
    const fs::path work = root / "work";
    fs::create_directories(work / "a" / "b" / "c");
    fs::create_directories(work / ".hidden_dir");
    write(work / ".hidden", "h");
    write(work / "a" / "b" / "c" / "deep.txt", "d");
    write(work / ".hidden_dir" / "x", "x");
    write(work / "readonly.txt", "r");
    fs::permissions(work / "readonly.txt", fs::perms::owner_read);
    write(work / "a" / "locked_in.txt", "l");
    // The file has to be written before the write permission goes. Without that permission an
    // ordinary user cannot remove it, so the purge must first change the mode of the directory.
    // Execute stays, because the link made below in a/b still has to be reached.
    fs::permissions(work / "a", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_directories(work / "closed");
    write(work / "closed" / "f", "f");
    // With no permissions at all, an ordinary user cannot even list this directory until its mode
    // is changed.
    fs::permissions(work / "closed", fs::perms::none);
    fs::create_directory_symlink(outside, work / "link_to_outside_dir");
    fs::create_symlink(outside / "keep.txt", work / "a" / "b" / "link_to_outside_file");
    fs::create_symlink(root / "nowhere", work / "dangling");
    return work;
  }

  fs::path root, outside;
};

TEST_F(TreeDelete, EmptiesAWholeTreeWithoutFollowingLinks) {
  const fs::path work = make_work_tree();
  EXPECT_EQ(purge_tree(work.string()), purge_result::deleted);
  // symlink_status looks at the name itself; plain exists would also report false for a dangling
  // link left behind.
  EXPECT_FALSE(fs::exists(fs::symlink_status(work)));
  expect_outside_intact();
}

TEST_F(TreeDelete, EmptyingKeepsTheDirectoryAsItWas) {
  const fs::path work = make_work_tree();
  fs::permissions(work, fs::perms::owner_all | fs::perms::group_all | fs::perms::set_gid);
  struct stat before {};
  ASSERT_EQ(stat(work.c_str(), &before), 0);
  EXPECT_EQ(os2::empty_tree(work.string()), purge_result::deleted);
  struct stat after {};
  ASSERT_EQ(stat(work.c_str(), &after), 0);
  // The same inode number shows that the directory was kept, not deleted and made again; the mode
  // comparison includes the set-gid bit.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_TRUE(fs::is_empty(work));
  expect_outside_intact();
  // Only a directory is emptied: a link to one is refused, its target kept.
  fs::create_directory_symlink(outside, root / "dir_link");
  EXPECT_EQ(os2::empty_tree((root / "dir_link").string()), purge_result::refused);
  EXPECT_EQ(os2::empty_tree("/"), purge_result::refused);
  expect_outside_intact();
}

TEST_F(TreeDelete, RelativeNameAndTrailingSlash) {
  make_work_tree();
  const fs::path before = fs::current_path();
  // The relative name is resolved against the current directory, which belongs to the whole
  // process and is therefore put back before the checks.
  fs::current_path(root);
  EXPECT_EQ(purge_tree("work/"), purge_result::deleted);
  fs::current_path(before);
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "work")));
  expect_outside_intact();
}

TEST_F(TreeDelete, OnlyADirectoryItselfIsPurged) {
  fs::create_directory_symlink(outside, root / "dir_link");
  write(root / "plain.txt", "plain");
  fs::create_symlink(root / "nowhere", root / "dangling");
  for (const char* name : {"dir_link", "plain.txt", "dangling"}) {
    EXPECT_EQ(purge_tree((root / name).string()), purge_result::refused) << name;
    EXPECT_TRUE(fs::exists(fs::symlink_status(root / name))) << name;
  }
  expect_outside_intact();
}

TEST_F(TreeDelete, AnEntryIsDeletedAsWhatItIsNotWhatItPointsTo) {
  const fs::path work = make_work_tree();
  write(work / "plain.txt", "plain");
  // The names cover a link to a directory, a link to nothing, a file and a non-empty directory
  // without write permission.
  for (const char* name : {"link_to_outside_dir", "dangling", "plain.txt", "a"}) {
    EXPECT_EQ(os2::delete_entry((work / name).string()), purge_result::deleted) << name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(work / name))) << name;
  }
  EXPECT_EQ(os2::delete_entry((work / "none").string()), purge_result::not_found);
  EXPECT_EQ(os2::delete_entry((work / "..").string()), purge_result::refused);
  // This sibling was not named above, so it must still be there.
  EXPECT_TRUE(fs::exists(work / "closed"));
  expect_outside_intact();
}

TEST_F(TreeDelete, RefusesWhatIsNoTreeOfItsOwn) {
  fs::create_directory_symlink("/", root / "rootlink");
  fs::create_directories(root / "w");
  // Several of these spell a directory other than the one they seem to name: w/.. is root itself,
  // and purging it would take outside along with it.
  for (const std::string& path : {std::string(), std::string("/"), std::string("//"),
                                  std::string("."), std::string(".."), std::string("/."),
                                  (root / "w" / "..").string(), (root / "w" / ".").string(),
                                  (root / "w" / "./").string(), (root / "rootlink").string()}) {
    EXPECT_FALSE(purgeable_path(path)) << path;
    EXPECT_EQ(purge_tree(path), purge_result::refused) << path;
  }
  EXPECT_TRUE(fs::exists(root / "w"));
  EXPECT_TRUE(fs::exists(fs::symlink_status(root / "rootlink")));
  expect_outside_intact();
}

TEST_F(TreeDelete, MissingTree) {
  EXPECT_EQ(purge_tree((root / "none").string()), purge_result::not_found);
  EXPECT_EQ(purge_tree((root / "none" / "deeper").string()), purge_result::not_found);
}

// Runs the tool with its arguments; with `open_files`, under that limit
// of open files.
int run_dirpurge(const std::string& args, int open_files = 0) {
  std::string command = std::string("'") + DIRPURGE_PROGRAM + "' " + args + " >/dev/null 2>&1";
  // ulimit applies to the shell that runs it, and exec puts the tool in that shell's place, so the
  // limit holds for the tool: "ulimit -n 64 && exec '...'".
  if (open_files > 0) command = "ulimit -n " + std::to_string(open_files) + " && exec " + command;
  const int status = std::system(command.c_str());
  // An end by a signal gives -1, which matches none of the exit codes the tests expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A chain of `levels` directories below `top`, made one step at a time so
// that its whole path may be longer than any path the system accepts.
void make_deep_tree(const fs::path& top, int levels, const std::string& level_name) {
  const fs::path before = fs::current_path();
  fs::create_directory(top);
  fs::current_path(top);
  for (int i = 0; i < levels; ++i) {
    // Each call uses one short relative name, so the length of the whole path never matters here.
    fs::create_directory(level_name);
    fs::current_path(level_name);
  }
  std::ofstream("bottom.txt") << "bottom";
  fs::create_directory_symlink(top.parent_path() / "outside", "link_at_the_bottom");
  fs::current_path(before);
}

TEST_F(TreeDelete, ProgramDeletesTreesDeeperThanItMayOpenFiles) {
  // In each case there are more levels than open files allowed, 1100 against 1024 for example, so
  // holding one descriptor open per level would fail. In the last case a level adds 11 characters
  // and a slash, and 1100 times 12 makes 13,200.
  const struct {
    int levels;
    std::string level_name;
    int open_files;
  } cases[] = {
      {1100, "d", 1024},
      {100, "d", 64},
      // About 13,000 characters of path: no name of the tree fits a path.
      {1100, "level_name_", 256},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.levels) + " levels under a limit of " +
                 std::to_string(c.open_files));
    // TearDown purges this same name, because remove_all works with paths and might not cope with
    // what a failed case leaves.
    const fs::path deep = root / "deep";
    make_deep_tree(deep, c.levels, c.level_name);
    EXPECT_EQ(run_dirpurge("/y '" + deep.string() + "'", c.open_files), 0);
    // The tree must be gone before the next case builds one under the same name.
    EXPECT_FALSE(fs::exists(fs::symlink_status(deep)));
    expect_outside_intact();
  }
}

TEST_F(TreeDelete, ProgramDeletesOnlyWithTheYesSwitch) {
  const fs::path work = make_work_tree();
  const std::string quoted = "'" + work.string() + "'";
  // Code 2 stands both for wrong usage, as here without /y, and for a refused target, as with "/"
  // below.
  EXPECT_EQ(run_dirpurge(quoted), 2);
  EXPECT_TRUE(fs::exists(work / ".hidden"));
  EXPECT_EQ(run_dirpurge("/y"), 2);
  EXPECT_EQ(run_dirpurge("/y ''"), 2);
  EXPECT_EQ(run_dirpurge("/y /"), 2);
  // Two targets are wrong usage even when they are the same, and the check after it shows that
  // nothing was deleted.
  EXPECT_EQ(run_dirpurge("/y " + quoted + " " + quoted), 2);
  EXPECT_TRUE(fs::exists(work / ".hidden"));
  EXPECT_EQ(run_dirpurge("/y /k " + quoted), 0);
  EXPECT_TRUE(fs::is_directory(work));
  EXPECT_TRUE(fs::is_empty(work));
  // The run with /k left the directory empty, so it is filled again for the run without it.
  make_work_tree();
  EXPECT_EQ(run_dirpurge("/Y " + quoted), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(work)));
  // The tree went with the previous run, so this one reports not found, which is code 1 rather
  // than 2.
  EXPECT_EQ(run_dirpurge("/y " + quoted), 1);
  write(root / "plain.txt", "plain");
  EXPECT_EQ(run_dirpurge("/y '" + (root / "plain.txt").string() + "'"), 2);
  EXPECT_TRUE(fs::exists(root / "plain.txt"));
  expect_outside_intact();
}

}  // namespace
