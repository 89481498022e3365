#include "os2base/tree_delete.h"

using os2::purge_result;
using os2::purge_tree;
using os2::purgeable_path;

#include <gtest/gtest.h>
#include <stdlib.h>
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
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    root = templ;
    outside = root / "outside";
    fs::create_directories(outside / "deep");
    write(outside / "keep.txt", "keep");
    write(outside / "deep" / "keep2.txt", "keep");
  }
  void TearDown() override {
    std::error_code ec;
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
    fs::permissions(work / "a", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_directories(work / "closed");
    write(work / "closed" / "f", "f");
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
  EXPECT_FALSE(fs::exists(fs::symlink_status(work)));
  expect_outside_intact();
}

TEST_F(TreeDelete, RelativeNameAndTrailingSlash) {
  make_work_tree();
  const fs::path before = fs::current_path();
  fs::current_path(root);
  EXPECT_EQ(purge_tree("work/"), purge_result::deleted);
  fs::current_path(before);
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "work")));
  expect_outside_intact();
}

TEST_F(TreeDelete, ALinkGivenAsTheTreeIsDeletedNotItsTarget) {
  fs::create_directory_symlink(outside, root / "work");
  EXPECT_EQ(purge_tree((root / "work").string()), purge_result::deleted);
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "work")));
  expect_outside_intact();
}

TEST_F(TreeDelete, RefusesWhatIsNoTreeOfItsOwn) {
  fs::create_directory_symlink("/", root / "rootlink");
  fs::create_directories(root / "w");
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

int run_dirpurge(const std::string& args) {
  const int status = std::system((std::string("'") + DIRPURGE_PROGRAM + "' " + args +
                                  " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(TreeDelete, ProgramDeletesOnlyWithTheYesSwitch) {
  const fs::path work = make_work_tree();
  const std::string quoted = "'" + work.string() + "'";
  EXPECT_EQ(run_dirpurge(quoted), 2);
  EXPECT_TRUE(fs::exists(work / ".hidden"));
  EXPECT_EQ(run_dirpurge("/y"), 2);
  EXPECT_EQ(run_dirpurge("/y ''"), 2);
  EXPECT_EQ(run_dirpurge("/y /"), 2);
  EXPECT_EQ(run_dirpurge("/y " + quoted + " " + quoted), 2);
  EXPECT_TRUE(fs::exists(work / ".hidden"));
  EXPECT_EQ(run_dirpurge("/Y " + quoted), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(work)));
  EXPECT_EQ(run_dirpurge("/y " + quoted), 1);
  expect_outside_intact();
}

}  // namespace
