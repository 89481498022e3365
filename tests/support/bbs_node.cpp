/*
 * Drives a forked child step by step over two pipes, one byte for each signal: tell() and heard()
 * use the one going up, go() with await() or went() the one going down. Signals queue in the pipe,
 * so a go() sent early is not lost.
 */
#include "bbs_node.h"

#include <grp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zt {

void bbs_node::start(const std::function<bool(bbs_node&)>& steps, uid_t uid, gid_t gid) {
  int up[2], down[2];
  if (pipe(up) != 0 || pipe(down) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(up[0]);
    close(down[1]);
    to_test_ = up[1];
    from_test_ = down[0];
    // Groups and gid change first, since after setuid the process may no longer change them.
    if (uid != 0 && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) _exit(9);
    prctl(PR_SET_DUMPABLE, 1);
    _exit(steps(*this) ? 0 : 1);
  }
  // With the test's own write end closed, the child's end shows as end of file and heard() returns
  // false.
  close(up[1]);
  close(down[0]);
  from_node_ = up[0];
  to_node_ = down[1];
}

void bbs_node::tell() { (void)!write(to_test_, "s", 1); }

void bbs_node::await() {
  char c;
  (void)!read(from_test_, &c, 1);
}

bool bbs_node::went() {
  pollfd p{from_test_, POLLIN, 0};
  if (poll(&p, 1, 0) != 1) return false;
  await();
  return true;
}

bool bbs_node::heard() {
  char c;
  return read(from_node_, &c, 1) == 1;
}

void bbs_node::go() { (void)!write(to_node_, "g", 1); }

// The pipes close before the wait, so that a child still in await() reads end of file instead of
// blocking. A second call returns -1, which lets the destructor follow an explicit finish().
int bbs_node::finish() {
  if (pid_ <= 0) return -1;
  close(to_node_);
  close(from_node_);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zt
