// The status of a path through a held directory's descriptor, asked
// relative to the descriptor: the same as the kernel finds by the path.
#include "../src/local_stat.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "test_support.h"

namespace {

class local_stat : public os2_test::scratch_dir {};

TEST_F(local_stat, finds_what_the_path_finds) {
  os2_test::write_raw(path("dir/files.bbs"), "A.ZIP a\r\n");
  ASSERT_EQ(symlink("files.bbs", path("dir/link").c_str()), 0);
  // O_PATH gives a descriptor that stands for the directory without opening it for reading, which
  // is enough to look names up from it.
  const int dir = open(path("dir").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dir, 0);
  const std::string through = "/proc/self/fd/" + std::to_string(dir);
  // The first eight cases go through the descriptor: the same link with and without
  // AT_SYMLINK_NOFOLLOW, a file used as a directory, a step out by .. and back. The last four are
  // a plain path or names without a descriptor number, and must get the kernel's answer too.
  const struct {
    std::string path;
    int flags;
  } cases[] = {
      {through + "/files.bbs", 0},          {through + "/link", AT_SYMLINK_NOFOLLOW},
      {through + "/link", 0},               {through, 0},
      {through + "/", 0},                   {through + "/missing", 0},
      {through + "/files.bbs/x", 0},        {through + "/../dir/files.bbs", 0},
      {path("dir/files.bbs"), 0},           {"/proc/self/fd/x/files.bbs", 0},
      {"/proc/self/fd/", 0},                {"/proc/self/fdx", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    struct stat expected {}, got {};
    const int want = fstatat(AT_FDCWD, c.path.c_str(), &expected, c.flags);
    // errno is kept before local_stat runs, since that call may overwrite it.
    const int want_errno = want == 0 ? 0 : errno;
    const int have = os2::detail::local_stat(c.path, &got, c.flags);
    ASSERT_EQ(have, want);
    if (want != 0) {
      EXPECT_EQ(errno, want_errno);
      continue;
    }
    EXPECT_EQ(got.st_ino, expected.st_ino);
    EXPECT_EQ(got.st_mode, expected.st_mode);
  }
  close(dir);
}

}  // namespace
