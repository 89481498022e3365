// A BBS node in a child process, for tests that need it to take its steps
// at moments the test picks: it reports each step on a pipe and waits for
// the test's word between steps.
#pragma once
#include <sys/types.h>

#include <functional>

namespace zt {

class bbs_node {
 public:
  bbs_node() = default;
  ~bbs_node() { finish(); }
  bbs_node(const bbs_node&) = delete;
  bbs_node& operator=(const bbs_node&) = delete;

  // Runs `steps` in a child process as uid:gid (unless uid is 0), dumpable
  // as a program started by its user is (so that a process of the same
  // user may look at its descriptors); each tell() there reports, each
  // await() waits for the test's go(). The child's exit status is whether
  // `steps` returned true.
  void start(const std::function<bool(bbs_node&)>& steps, uid_t uid = 0, gid_t gid = 0);
  // In the child.
  void tell();
  void await();
  // Whether the test's go() came, without waiting for it.
  bool went();
  // In the test: true once the child told, false when it ended first.
  bool heard();
  void go();
  // The child's exit status (-1 when it did not end normally).
  int finish();

 private:
  pid_t pid_ = -1;
  int to_test_ = -1, from_test_ = -1, from_node_ = -1, to_node_ = -1;
};

}  // namespace zt
