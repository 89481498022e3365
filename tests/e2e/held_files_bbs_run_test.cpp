// BBS processes that hold files.bbs open while a run works its area: a
// node that keeps one descriptor open for writing across runs, and (run as
// the BBS's user, files.bbs of another owner) a node that opened it before
// the run while another opens it in the middle of the area, seeks to its
// end and writes seconds later. Every line they write stays in files.bbs.
#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bbs_tree.h"
#include "files_bbs_layouts.h"
#include "other_user.h"
#include "tree_owners.h"

namespace {

using zt::layout;
using zt::layout_name;
using zt::write_all;

// A BBS node in a child process, run as the engine's user where the engine
// runs as the BBS's user (so that it may see the node's descriptors, as it
// sees its own user's). It reports each step on a pipe and waits for the
// test's word between steps.
class node {
 public:
  ~node() { finish(); }
  // Runs `steps` in the child; each `tell()` there reports, each `await()`
  // waits for the test's go().
  void start(const std::function<bool(node&)>& steps, uid_t uid, gid_t gid) {
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(up[0]);
      close(down[1]);
      to_test_ = up[1];
      from_test_ = down[0];
      if (uid != 0 && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) _exit(9);
      prctl(PR_SET_DUMPABLE, 1);  // as a program started by its user is
      _exit(steps(*this) ? 0 : 1);
    }
    close(up[1]);
    close(down[0]);
    from_node_ = up[0];
    to_node_ = down[1];
  }
  // In the child.
  void tell() { (void)!write(to_test_, "s", 1); }
  void await() {
    char c;
    (void)!read(from_test_, &c, 1);
  }
  // In the test.
  bool heard() {
    char c;
    return read(from_node_, &c, 1) == 1;
  }
  void go() { (void)!write(to_node_, "g", 1); }
  // The child's exit status (-1 when it did not end normally).
  int finish() {
    if (pid_ <= 0) return -1;
    close(to_node_);
    close(from_node_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int to_test_ = -1, from_test_ = -1, from_node_ = -1, to_node_ = -1;
};

class HeldFilesBbs : public ::testing::TestWithParam<layout> {
 protected:
  void SetUp() override {
    up = tree.add_area("Uploads", 1, "UP");
    list = up + "/files.bbs";
    mark = tree / "testing";
    // The archive tester marks that the engine is in the middle of the
    // area, and takes a second.
    const std::string tester = tree / "tester.sh";
    zt::write_bytes(tester, "touch '" + mark + "'\nsleep 1\n");
    tree.settings.text("ZIPTST", "sh " + tester);
    tree.settings.number("ARCTEST", 1);
  }

  bool prepare(const std::string& files_bbs) {
    if (!zt::write_bytes(list, files_bbs) || !tree.write()) return false;
    zt::tree_owners owners;
    if (!zt::lay_out(GetParam(), tree, list, programs, owners)) return false;
    if (GetParam() == layout::other_owner) {
      node_uid = owners.nobody;
      node_gid = owners.nogroup;
    }
    return true;
  }

  zt::run_output run() const {
    if (programs) return programs->run("zarno", {}, tree.setup());
    return tree.run_zarno({});
  }

  void start(node& n, const std::function<bool(node&)>& steps) const {
    n.start(steps, node_uid, node_gid);
  }

  bool wait_for_mark() const {
    for (int waited_ms = 0; !zt::file_exists(mark); ++waited_ms) {
      if (waited_ms > 60000) return false;
      usleep(1000);
    }
    return true;
  }

  zt::bbs_tree tree;
  std::string up, list, mark;
  std::unique_ptr<zt::bbs_user_programs> programs;  // other_owner: runs as nobody
  uid_t node_uid = 0;
  gid_t node_gid = 0;
};

// A node keeps files.bbs open for writing across a run and appends its
// line after it: the run leaves the area as it is, says so, and the line
// is in files.bbs for the next run.
TEST_P(HeldFilesBbs, ALineAppendedThroughADescriptorHeldAcrossARunIsKept) {
  PREPARE_OR_SKIP("OLD.ZIP [3] Old one\r\n");
  ASSERT_TRUE(zt::write_bytes(up + "/old.zip", "old"));
  const std::string upload = up + "/held.zip";
  node holder;
  start(holder, [&](node& self) {
    const int fd = open(list.c_str(), O_WRONLY | O_APPEND);
    self.tell();
    self.await();
    const bool ok = fd >= 0 && zt::write_bytes(upload, "held") &&
                    write_all(fd, "HELD.ZIP Appended by a node that held it\r\n");
    close(fd);
    return ok;
  });
  ASSERT_TRUE(holder.heard());
  const zt::run_output held = run();
  holder.go();
  ASSERT_EQ(holder.finish(), 0);
  ASSERT_EQ(held.exit_code, 0) << held.out << held.err;
  EXPECT_NE(held.err.find("files.bbs"), std::string::npos) << held.err;
  const zt::run_output next = run();
  ASSERT_EQ(next.exit_code, 0) << next.out << next.err;
  const std::string now = zt::read_bytes(list);
  EXPECT_NE(now.find("\r\nHELD.ZIP [000] Appended by a node that held it\r\n"), std::string::npos)
      << now;
  EXPECT_NE(now.find("\r\nOLD.ZIP [003] Old one\r\n"), std::string::npos) << now;
}

// One node has files.bbs open for reading from before the run until after
// it; another opens it while the area is worked, seeks to its end and
// writes three seconds later. (Held for writing from before the run, the
// area is left alone at once: the test above.)
TEST_P(HeldFilesBbs, ALineWrittenLongAfterItsNodeSoughtTheEndIsKept) {
  PREPARE_OR_SKIP("OLD.ZIP [3] Old one\r\n");
  ASSERT_TRUE(zt::write_bytes(up + "/old.zip", "old"));
  ASSERT_TRUE(zt::write_bytes(up + "/slow.zip", "slow"));
  node early, late;
  start(early, [&](node& self) {
    const int fd = open(list.c_str(), O_RDONLY);
    self.tell();
    self.await();
    close(fd);
    return fd >= 0;
  });
  ASSERT_TRUE(early.heard());
  start(late, [&](node& self) {
    if (!wait_for_mark()) return false;
    const int fd = open(list.c_str(), O_WRONLY);
    const bool sought = fd >= 0 && lseek(fd, 0, SEEK_END) >= 0;
    self.tell();
    sleep(3);
    const bool ok = sought && write_all(fd, "SLOW.ZIP Its node's own description\r\n");
    close(fd);
    return ok;
  });
  const zt::run_output first = run();
  ASSERT_TRUE(late.heard());
  ASSERT_EQ(late.finish(), 0);
  early.go();
  ASSERT_EQ(early.finish(), 0);
  ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
  const zt::run_output next = run();
  ASSERT_EQ(next.exit_code, 0) << next.out << next.err;
  const std::string now = zt::read_bytes(list);
  EXPECT_NE(now.find("\r\nSLOW.ZIP [000] Its node's own description\r\n"), std::string::npos)
      << now;
  EXPECT_EQ(now.find("No description"), std::string::npos) << now;
  EXPECT_EQ(now.find('\0'), std::string::npos) << now;
}

INSTANTIATE_TEST_SUITE_P(EachWayOfStoring, HeldFilesBbs,
                         ::testing::Values(layout::plain, layout::hard_linked,
                                           layout::other_owner),
                         [](const auto& info) { return std::string(layout_name(info.param)); });

}  // namespace
