// Whether one directory is or holds another, however the paths reach them.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tree/dir_nesting.h"
#include "test_support.h"

namespace {

using os2_test::scratch_dir;
using os2_test::write_raw;

class dir_nesting : public scratch_dir {};

TEST_F(dir_nesting, by_device_and_inode_however_reached) {
  std::filesystem::create_directories(path("bbs/files/up"));
  std::filesystem::create_directories(path("work"));
  // Each link gives a directory a second textual path, so comparing path strings would get the
  // link rows wrong.
  std::filesystem::create_directory_symlink(path("bbs"), path("bbs_link"));
  std::filesystem::create_directory_symlink(path("bbs/files/up"), path("up_link"));
  write_raw(path("bbs/SYSFILE.DAT"), "");
  // up_link leads to bbs/files/up, so up_link/.. is bbs/files, which does not hold work. Cutting
  // the text instead would give the scratch directory, which does. For the same reason
  // up_link/../new lies in bbs/files.
  const struct {
    const char* what;
    const char* outer;
    const char* inner;
    bool held;
  } rows[] = {
      {"the same directory", "bbs", "bbs", true},
      {"a directory above", "bbs", "bbs/files/up", true},
      {"a directory below", "bbs/files", "bbs", false},
      {"a sibling", "work", "bbs", false},
      {"outer through a link", "bbs_link", "bbs/files", true},
      {"inner through a link", "bbs/files", "up_link", true},
      {"outer's .. taken where the link leads", "up_link/..", "work", false},
      {"inner's .. taken where the link leads", "bbs/files", "up_link/../new", true},
      {"inner through ..", "bbs", "work/../bbs/files", true},
      {"inner not made yet, judged by what exists", "bbs/files", "bbs/files/new/lists", true},
      {"inner not made yet elsewhere", "bbs/files", "work/new", false},
      {"names after a missing one taken back by text", "bbs", "work/new/../../bbs/files", true},
      {"inner through a file", "bbs", "bbs/SYSFILE.DAT/x", true},
      {"outer missing", "gone", "gone", false},
      {"empty inner", "bbs", "", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // An empty inner is handed over as it is, so that the row tests the empty string and not a
    // path built under the scratch directory.
    const std::string inner = *r.inner == '\0' ? std::string() : path(r.inner);
    EXPECT_EQ(os2::is_or_holds(path(r.outer), inner), r.held);
  }
}

TEST_F(dir_nesting, relative_paths_start_at_the_current_directory) {
  std::filesystem::create_directories(path("bbs/files"));
  // The current directory belongs to the whole process. The checks below are EXPECTs, which go on
  // after a failure, so that the last line still puts it back for later tests.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(path("bbs"));
  EXPECT_TRUE(os2::is_or_holds(path("bbs"), "files"));
  EXPECT_TRUE(os2::is_or_holds(path("bbs"), "."));
  EXPECT_FALSE(os2::is_or_holds(path("bbs"), ".."));
  EXPECT_TRUE(os2::is_or_holds(root, ".."));
  std::filesystem::current_path(before);
}

// A second mount of the same directory is the directory itself, and the
// way up from inside a mount crosses to the directory it is mounted on.
TEST_F(dir_nesting, mounts_are_crossed) {
  if (geteuid() != 0) GTEST_SKIP() << "bind mounts need root";
  std::filesystem::create_directories(path("bbs/files"));
  std::filesystem::create_directories(path("work/mnt"));
  // In a mount namespace of its own, so that nothing outlives the child.
  const int result = os2_test::in_child([&] {
    // The new namespace comes first, then its mounts are made private all the way down. Without
    // that, the bind mount could spread to the namespace the test runs in.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(path("bbs").c_str(), path("work/mnt").c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return 99;
    }
    // work/mnt/files is reached both as a part of bbs and as something below work. The last check
    // is the reverse: bbs/files itself goes up through bbs, where no step meets work.
    const bool right = os2::is_or_holds(path("bbs"), path("work/mnt/files")) &&
                       os2::is_or_holds(path("work"), path("work/mnt/files")) &&
                       os2::is_or_holds(path("work/mnt"), path("bbs/files")) &&
                       !os2::is_or_holds(path("work"), path("bbs/files"));
    return right ? 0 : 1;
  });
  // 99 means that the setup was refused, while 1 means a wrong answer and has to fail.
  if (result == 99) GTEST_SKIP() << "no bind mount can be made here";
  EXPECT_EQ(result, 0);
}

}  // namespace
