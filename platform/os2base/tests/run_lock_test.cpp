/*
 * Plays the lock file out as two processes would see it: rival attempts run in a forked child,
 * whose exit code carries the outcome back because its memory is only a copy. The spelling of the
 * path may differ in case, and a file left behind is taken over rather than obeyed. When acquire
 * refuses, last_file_error tells a held lock from a bad path or a wrong kind of file.
 */
#include "os2base/run_lock.h"

#include "os2base/files.h"
#include "test_support.h"

namespace {

using os2_test::exists_raw;
using os2_test::in_child;
using os2_test::read_raw;
using os2_test::write_raw;

class run_lock : public os2_test::scratch_dir {};

TEST_F(run_lock, one_run_at_a_time) {
  std::string lock = path("zarno.lck");
  os2::run_lock mine;
  ASSERT_TRUE(mine.acquire(path("ZARNO.LCK")));
  EXPECT_TRUE(mine.held());
  // The child returns 1 when it is refused, so 1 is expected while the lock is held and 0 after
  // the release.
  EXPECT_EQ(in_child([&] { os2::run_lock other; return other.acquire(lock) ? 0 : 1; }), 1);
  mine.release();
  EXPECT_FALSE(mine.held());
  EXPECT_FALSE(exists_raw(lock));
  EXPECT_EQ(in_child([&] { os2::run_lock other; return other.acquire(lock) ? 0 : 1; }), 0);
}

TEST_F(run_lock, a_stale_file_does_not_block) {
  std::string lock = path("zarno.lck");
  write_raw(lock, "left by a crashed run");
  // A run killed while holding the lock leaves its file, but not its lock.
  EXPECT_EQ(in_child([&] {
    os2::run_lock held;
    if (!held.acquire(lock)) return 1;
    // _exit skips destructors, so no cleanup of held runs and the file stays behind as after a
    // crash.
    _exit(0);
  }), 0);
  EXPECT_TRUE(exists_raw(lock));
  os2::run_lock next;
  ASSERT_TRUE(next.acquire(lock));
  EXPECT_EQ(read_raw(lock), "");
}

TEST_F(run_lock, never_follows_a_symbolic_link) {
  write_raw(path("precious"), "keep me");
  ASSERT_EQ(symlink(path("precious").c_str(), path("zarno.lck").c_str()), 0);
  os2::run_lock lock;
  EXPECT_FALSE(lock.acquire(path("zarno.lck")));
  EXPECT_EQ(os2::last_file_error(), ERROR_NOT_REGULAR_FILE);
  EXPECT_EQ(read_raw(path("precious")), "keep me");
  EXPECT_FALSE(lock.acquire(path("missing_dir/zarno.lck")));
  EXPECT_EQ(os2::last_file_error(), ERROR_PATH_NOT_FOUND);
  ASSERT_EQ(mkfifo(path("fifo.lck").c_str(), 0600), 0);
  EXPECT_FALSE(lock.acquire(path("fifo.lck")));  // returns at once, takes nothing
  EXPECT_EQ(os2::last_file_error(), ERROR_NOT_REGULAR_FILE);
}

TEST_F(run_lock, a_held_lock_is_told_apart) {
  os2::run_lock mine;
  ASSERT_TRUE(mine.acquire(path("zarno.lck")));
  EXPECT_EQ(in_child([&] {
    os2::run_lock other;
    if (other.acquire(path("zarno.lck"))) return 1;
    return os2::last_file_error() == ERROR_SHARING_VIOLATION ? 0 : 2;
  }), 0);
}

}  // namespace
