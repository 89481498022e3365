// Seeing, without any lease on the file, that other processes hold it
// open: a writer that opened it after the watch began, or before, is
// waited for; this process's own opens never hold it up; a watch's counts
// belong to its own file.
#include "../src/open_watch.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using os2_test::read_raw;
using os2_test::write_raw;

class open_watch : public os2_test::scratch_dir {
 protected:
  void SetUp() override {
    scratch_dir::SetUp();
    file = path("files.bbs");
    write_raw(file, "OLD.ZIP old\r\n");
  }
  void TearDown() override {
    for (int fd : own) close(fd);
    if (writer > 0) {
      let_writer_go();
      waitpid(writer, nullptr, 0);
    }
    scratch_dir::TearDown();
  }

  // Long enough for any machine: a wait that goes right ends as soon as the
  // writer it was let go closes.
  static std::chrono::steady_clock::time_point far_off() {
    return std::chrono::steady_clock::now() + std::chrono::seconds(60);
  }

  // Starts a process that opens the file for writing, tells so and holds it
  // until let_writer_go(); then it appends a line and closes it. Returns
  // once it has opened.
  void start_writer() {
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(go[1]);
      const int fd = open(file.c_str(), O_WRONLY | O_APPEND);
      (void)!write(ready[1], "o", 1);
      char c;
      (void)!read(go[0], &c, 1);
      const bool ok = fd >= 0 && write(fd, "NEW.ZIP new\r\n", 13) == 13;
      close(fd);
      _exit(ok ? 0 : 1);
    }
    close(ready[1]);
    close(go[0]);
    writer_go = go[1];
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
  }

  void let_writer_go() {
    if (writer_go < 0) return;
    close(writer_go);
    writer_go = -1;
  }

  int open_own() {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    own.push_back(fd);
    return fd;
  }

  std::string file;
  std::vector<int> own;
  pid_t writer = -1;
  int writer_go = -1;
};

TEST_F(open_watch, waits_for_each_writer_it_may_have_missed) {
  const struct {
    const char* what;
    bool opened_before_watch;
  } cases[] = {
      {"opened after the watch began", false},
      {"opened a moment before the watch began", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_raw(file, "OLD.ZIP old\r\n");
    if (c.opened_before_watch) start_writer();
    const int fd = open_own();
    os2::detail::open_watch watch(fd);
    if (!c.opened_before_watch) start_writer();
    EXPECT_GT(watch.writers(), 0);
    let_writer_go();
    EXPECT_TRUE(watch.wait_for_writers(far_off()));
    EXPECT_EQ(read_raw(file), "OLD.ZIP old\r\nNEW.ZIP new\r\n");
    int status = 0;
    waitpid(writer, &status, 0);
    writer = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int own_fd : own) close(own_fd);
    own.clear();
    std::remove(file.c_str());  // the next case's file is a new one
  }
}

TEST_F(open_watch, own_opens_hold_nothing_up) {
  const int fd = open_own();
  os2::detail::open_watch watch(fd);
  os2::detail::drain_open_watches();
  open_own();
  os2::detail::drain_open_watches();
  close(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  open_own();
  EXPECT_EQ(watch.writers(), 0);
}

TEST_F(open_watch, a_writer_of_one_file_holds_up_no_other) {
  const std::string other = path("other.bbs");
  write_raw(other, "OTHER.ZIP other\r\n");
  const int fd = open_own();
  os2::detail::open_watch watch(fd);
  start_writer();
  const int other_fd = open(other.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other_fd, 0);
  own.push_back(other_fd);
  os2::detail::open_watch other_watch(other_fd);
  EXPECT_EQ(other_watch.writers(), 0);
  EXPECT_GT(watch.writers(), 0);
}

}  // namespace

namespace {

// A process that opened the file before the watch began closes it while a
// writer that opened later still holds it: that close is not the writer's.
TEST_F(open_watch, a_close_of_an_open_from_before_the_watch_is_not_a_later_writers) {
  int go[2], ready[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(ready), 0);
  const pid_t early = fork();
  ASSERT_GE(early, 0);
  if (early == 0) {
    const int fd = open(file.c_str(), O_RDONLY);
    (void)!write(ready[1], "o", 1);
    char c;
    (void)!read(go[0], &c, 1);
    close(fd);
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  const int fd = open_own();
  os2::detail::open_watch watch(fd);
  start_writer();
  (void)!write(go[1], "g", 1);
  waitpid(early, nullptr, 0);
  EXPECT_FALSE(watch.wait_for_writers(std::chrono::steady_clock::now() + std::chrono::milliseconds(1500)));
}

}  // namespace

namespace {

// A process of another user whose steps wait for the test's word.
struct stepper {
  pid_t pid = -1;
  int to_child = -1;

  ~stepper() {
    // A test that stopped early leaves none behind.
    if (pid > 0) kill(pid, SIGKILL);
    finish();
  }

  void start(uid_t uid, gid_t gid, const std::function<void(const std::function<void()>&)>& steps) {
    int down[2];
    ASSERT_EQ(pipe(down), 0);
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(9);
      // Each step is done on the test's word, then reported.
      steps([&] {
        char c;
        (void)!read(down[0], &c, 1);
      });
      _exit(0);
    }
    close(down[0]);
    to_child = down[1];
  }
  void go() const { (void)!write(to_child, "g", 1); }
  int finish() {
    if (pid <= 0) return -1;
    close(to_child);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// The next `n` letters the steps wrote to `from`.
std::string letters(int from, std::size_t n) {
  std::string got;
  char c;
  while (got.size() < n && read(from, &c, 1) == 1) got += c;
  return got;
}

// Run as the BBS's user, the watch cannot look at the processes of
// files.bbs's owner: a descriptor one of them held from before the watch
// is in no count. Its close is no close of a later open, which holds the
// file up until it is closed in turn.
TEST_F(open_watch, a_close_of_a_holder_it_could_not_see_is_no_later_writers) {
  const passwd* bbs_user = getpwnam("nobody");
  const passwd* owner = getpwnam("daemon");
  if (geteuid() != 0 || !bbs_user || !owner) GTEST_SKIP() << "needs root, nobody and daemon";
  const struct {
    const char* what;
    int holder_mode;
    bool writer_closed;
  } cases[] = {
      {"held for reading", O_RDONLY, false},
      {"held for writing", O_WRONLY, true},
  };
  ASSERT_EQ(chmod(root.c_str(), 0755), 0);
  ASSERT_EQ(chown(file.c_str(), owner->pw_uid, owner->pw_gid), 0);
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const auto told = [&] { return letters(ready[0], 1).size() == 1; };
    stepper holder, late, watcher;
    holder.start(owner->pw_uid, owner->pw_gid, [&](const auto& await) {
      const int fd = open(file.c_str(), c.holder_mode);
      (void)!write(ready[1], "o", 1);
      await();
      close(fd);
      (void)!write(ready[1], "c", 1);
    });
    ASSERT_TRUE(told());
    // The watch reports what it sees as one letter per look: w (a writer)
    // or - (none), then whether a writer it could not see closed (y/n).
    watcher.start(bbs_user->pw_uid, bbs_user->pw_gid, [&](const auto& await) {
      const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
      os2::detail::open_watch watch(fd);
      const auto look = [&] { (void)!write(ready[1], watch.writers() > 0 ? "w" : "-", 1); };
      look();
      await();
      look();
      (void)!write(ready[1], watch.unseen_writer_closed() ? "y" : "n", 1);
      await();
      look();
    });
    std::string seen = letters(ready[0], 1);
    holder.go();
    ASSERT_TRUE(told());
    late.start(owner->pw_uid, owner->pw_gid, [&](const auto& await) {
      const int fd = open(file.c_str(), O_WRONLY);
      (void)!write(ready[1], "o", 1);
      await();
      close(fd);
      (void)!write(ready[1], "c", 1);
    });
    ASSERT_TRUE(told());
    watcher.go();
    seen += letters(ready[0], 2);
    late.go();
    ASSERT_TRUE(told());
    watcher.go();
    seen += letters(ready[0], 1);
    // Before: nothing seen; the later writer; once it closed: none.
    EXPECT_EQ(seen, std::string("-w") + (c.writer_closed ? "y" : "n") + "-");
    EXPECT_EQ(holder.finish(), 0);
    EXPECT_EQ(late.finish(), 0);
    EXPECT_EQ(watcher.finish(), 0);
    close(ready[0]);
    close(ready[1]);
  }
}

}  // namespace
