// For a test whose writer is to act while the code under test waits for
// writers (a sleep between two looks, a poll): a process of its own follows
// the test's thread and holds it at the start of its first wait until the
// writer has acted. So the writer never acts before that wait, and the
// wait's bound never runs out while a busy machine keeps the writer from
// running: the waiting thread goes on only once the writer is done.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace tree_test {

class wait_gate {
 public:
  // Starts following the calling thread; returns once it is followed.
  wait_gate() {
    const pid_t test_thread = static_cast<pid_t>(syscall(SYS_gettid));
    int following[2];
    if (pipe(following) != 0 || pipe(waiting_) != 0 || pipe(done_) != 0 || pipe(stop_) != 0 ||
        pipe(let_go_) != 0) {
      return;
    }
    gate_ = fork();
    if (gate_ == 0) {
      // Nothing of the test's stays open here: a file it has open for
      // writing would count as a writer the waiting thread waits for.
      keep_only({following[1], waiting_[1], done_[0], stop_[0]});
      _exit(hold_at_wait(test_thread, following[1]) ? 0 : 1);
    }
    close(following[1]);
    close(waiting_[1]);
    close(done_[0]);
    close(stop_[0]);
    char c;
    (void)!read(following[0], &c, 1);
    close(following[0]);
  }
  ~wait_gate() {
    let_writer_go();
    close(let_go_[0]);
    close(stop_[1]);
    close(done_[1]);
    close(waiting_[0]);
    if (gate_ > 0) waitpid(gate_, nullptr, 0);
  }
  wait_gate(const wait_gate&) = delete;
  wait_gate& operator=(const wait_gate&) = delete;

  // In the writer, a child forked after the gate: returns once the test's
  // thread waits (or could not be followed), or the test lets it go.
  void until_waiting() const {
    // The test's ends came along with the fork: only the test may close them.
    close(let_go_[1]);
    close(stop_[1]);
    pollfd either[] = {{waiting_[0], POLLIN, 0}, {let_go_[0], POLLIN, 0}};
    (void)!poll(either, 2, -1);
  }
  // In the test, before it waits for the writer's end: a writer still
  // waiting (the thread never waited) goes on.
  void let_writer_go() {
    if (let_go_[1] >= 0) close(let_go_[1]);
    let_go_[1] = -1;
  }
  // In the test, right after forking the writer: from now on the writer's
  // end is the only one, and its exit tells the gate it is done.
  void handed_to_writer() {
    close(done_[1]);
    done_[1] = -1;
  }

 private:
  // Closes every descriptor from 3 on but `kept`.
  static void keep_only(std::initializer_list<int> kept) {
    std::vector<int> sorted(kept);
    std::sort(sorted.begin(), sorted.end());
    unsigned from = 3;
    for (const int fd : sorted) {
      if (static_cast<unsigned>(fd) > from) close_range(from, static_cast<unsigned>(fd) - 1, 0);
      from = static_cast<unsigned>(fd) + 1;
    }
    close_range(from, ~0U, 0);
  }
  static bool closed(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
  }
  static bool is_wait(unsigned long long number) {
    for (const long wait : {SYS_clock_nanosleep, SYS_nanosleep, SYS_poll, SYS_ppoll, SYS_select,
                            SYS_pselect6, SYS_epoll_wait, SYS_epoll_pwait}) {
      if (number == static_cast<unsigned long long>(wait)) return true;
    }
    return false;
  }

  // In the gate: follows `tid` from call to call; at the entry of its
  // first wait tells the writer, and lets the thread into the wait once
  // the writer is done (or the test ends the gate).
  bool hold_at_wait(pid_t tid, int following) const {
    const bool followed = ptrace(PTRACE_SEIZE, tid, nullptr, PTRACE_O_TRACESYSGOOD) == 0 &&
                          ptrace(PTRACE_INTERRUPT, tid, nullptr, nullptr) == 0;
    int status = 0;
    if (followed) waitpid(tid, &status, __WALL);
    (void)!write(following, "f", 1);
    if (!followed) {
      close(waiting_[1]);
      return false;
    }
    int signal_for_it = 0;
    for (;;) {
      if (ptrace(PTRACE_SYSCALL, tid, nullptr, signal_for_it) != 0) return false;
      signal_for_it = 0;
      if (waitpid(tid, &status, __WALL) != tid || !WIFSTOPPED(status)) return false;
      if (closed(done_[0]) || closed(stop_[0])) break;
      if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
        __ptrace_syscall_info call{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, tid, sizeof call, &call) > 0 &&
            call.op == PTRACE_SYSCALL_INFO_ENTRY && is_wait(call.entry.nr)) {
          close(waiting_[1]);
          pollfd either[] = {{done_[0], POLLIN, 0}, {stop_[0], POLLIN, 0}};
          (void)!poll(either, 2, -1);
          break;
        }
      } else if (status >> 16 == 0) {
        signal_for_it = WSTOPSIG(status);  // a signal on its way to the thread
      }
    }
    return ptrace(PTRACE_DETACH, tid, nullptr, nullptr) == 0;
  }

  pid_t gate_ = -1;
  int waiting_[2] = {-1, -1};  // closed by the gate: the thread waits
  int done_[2] = {-1, -1};     // closed by the writer's end: it is done
  int stop_[2] = {-1, -1};     // closed by the test: the gate ends
  int let_go_[2] = {-1, -1};   // closed by the test: the writer goes on
};

}  // namespace tree_test
