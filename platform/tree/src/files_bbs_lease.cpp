// Deny-write toward the BBS's writers: see files_bbs_lease.h.
#include "files_bbs_lease.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "file_io.h"
#include "open_by_others.h"
#include "open_watch.h"
#include "sys_errors.h"

namespace os2::detail {

namespace {

using clock_type = std::chrono::steady_clock;

// How often a file that cannot tell us is looked at again while waited for.
constexpr auto poll_step = std::chrono::milliseconds(2);

// The leases a fence holds, for the break signal's handler: a writer that
// wants in while the engine works the area (maybe a tester the engine
// waits for) is let in at once, and the fence notes it; only while the
// replacement itself is under way (a few milliseconds) does it wait.
struct lease_slot {
  volatile sig_atomic_t fd = -1;
  volatile sig_atomic_t held_through = 0;  // the replacement is under way
  volatile sig_atomic_t broken = 0;        // given back to let a writer in
};
lease_slot slots[4];

void on_break(int, siginfo_t* info, void*) {
  const int saved = errno;
  for (lease_slot& slot : slots) {
    if (slot.fd < 0 || slot.fd != info->si_fd || slot.held_through) continue;
    fcntl(info->si_fd, F_SETLEASE, F_UNLCK);
    slot.broken = 1;
  }
  errno = saved;
}

// A queued signal of our own, with the descriptor in its information, so
// that a break never ends the process (SIGIO, the default, would) and each
// is told.
int break_signal() {
  static const int signal_number = [] {
    const int number = SIGRTMAX - 3;
    struct sigaction action {};
    action.sa_sigaction = on_break;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(number, &action, nullptr);
    return number;
  }();
  return signal_number;
}

void set_break_signal(int fd) { fcntl(fd, F_SETSIG, break_signal()); }

lease_slot* slot_of(int fd) {
  for (lease_slot& slot : slots) {
    if (slot.fd == fd) return &slot;
  }
  return nullptr;
}

// Whether the file open as `fd` stands as a program that rewrites it whole
// leaves it on the way: emptied, or ending inside a line (the BBS's lines
// and ours all end with their line end), and changed a moment ago.
bool looks_half_written(int fd) {
  // Longer than any program that rewrites files.bbs holds it so; an older
  // empty file is one the sysop left so.
  constexpr time_t moment_s = 60;
  struct stat st;
  timespec now{};
  if (fstat(fd, &st) != 0 || clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  const time_t age_s = now.tv_sec - st.st_mtim.tv_sec;
  if (age_s < -1 || age_s > moment_s) return false;
  if (st.st_size == 0) return true;
  char last = '\n';
  return pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n';
}

void pause_until(clock_type::time_point until) {
  const auto left = until - clock_type::now();
  if (left <= clock_type::duration::zero()) return;
  const auto step = left < poll_step ? left : clock_type::duration(poll_step);
  usleep(static_cast<useconds_t>(std::chrono::duration_cast<std::chrono::microseconds>(step).count()));
}

}  // namespace

lease_taken take_read_lease(int fd) {
  set_break_signal(fd);
  if (fcntl(fd, F_SETLEASE, F_RDLCK) == 0) return lease_taken::yes;
  return errno == EAGAIN ? lease_taken::written : lease_taken::not_ours;
}

bool take_write_lease(int fd) {
  set_break_signal(fd);
  return fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
}

void give_back_lease(int fd) { fcntl(fd, F_SETLEASE, F_UNLCK); }

bool lease_wanted(int fd) {
  // A lease being broken shows the type it is to become: none.
  return fcntl(fd, F_GETLEASE) == F_UNLCK;
}

bool unwritten_now(int fd) {
  if (take_read_lease(fd) != lease_taken::yes) return false;
  give_back_lease(fd);
  return true;
}

bool wait_until_unwritten(int fd, clock_type::time_point until, open_watch* watch) {
  for (;;) {
    switch (take_read_lease(fd)) {
      case lease_taken::yes:
        give_back_lease(fd);
        return true;
      case lease_taken::written:
        break;
      case lease_taken::not_ours: {
        if (watch) return watch->wait_for_writers(until);
        struct stat st;
        if (fstat(fd, &st) != 0) return false;
        while (opens_by_others(st.st_dev, st.st_ino).writers > 0) {
          if (clock_type::now() >= until) return false;
          pause_until(until);
        }
        return true;
      }
    }
    if (clock_type::now() >= until) return false;
    pause_until(until);
  }
}

writer_fence::writer_fence(clock_type::duration* waited) : waited_(waited ? waited : &own_waited_) {}

writer_fence::~writer_fence() { let_go(); }

bool writer_fence::raise(const std::string& path) {
  let_go();
  fd_ = open_regular(path, O_RDONLY);
  if (fd_ < 0) return false;
  if (!within_wait([this](clock_type::time_point until) { return keep_writers_out(until); })) {
    let_go();
    set_file_error(ERROR_SHARING_VIOLATION);
    return false;
  }
  return true;
}

bool writer_fence::keep_writers_out(clock_type::time_point until) {
  for (;;) {
    lease_slot* const slot = slot_of(-1);
    if (!slot) break;
    slot->held_through = 0;
    slot->broken = 0;
    slot->fd = fd_;
    const lease_taken got = take_read_lease(fd_);
    if (got == lease_taken::yes) {
      leased_ = true;
      return true;
    }
    slot->fd = -1;
    if (got == lease_taken::not_ours) break;
    if (clock_type::now() >= until) return false;
    pause_until(until);
  }
  // No lease: the watch begins before the file is read, so that no open
  // after the reading is missed.
  watch_ = std::make_unique<open_watch>(fd_);
  for (;;) {
    if (!watch_->wait_for_writers(until)) return false;
    // A writer of another user that emptied the file before the watch
    // began, and writes it anew, is in no count: what it left so far is
    // not the area's content. Its close tells that it is done.
    if (!looks_half_written(fd_) || watch_->unseen_writer_closed()) return true;
    if (clock_type::now() >= until) return false;
    watch_->wait_for_event(until);
  }
}

bool writer_fence::hold_through() {
  lease_slot* const slot = leased_ ? slot_of(fd_) : nullptr;
  if (!slot) return false;
  slot->held_through = 1;
  return !slot->broken;
}

bool writer_fence::writer_came() const {
  const lease_slot* const slot = leased_ ? slot_of(fd_) : nullptr;
  return slot && (slot->broken || lease_wanted(fd_));
}

bool writer_fence::undisturbed() const {
  if (leased_) return !writer_came();
  return !watch_ || watch_->writers() == 0;
}

void writer_fence::lower() {
  if (!leased_ || fd_ < 0) return;
  leased_ = false;
  give_back_lease(fd_);
  if (lease_slot* slot = slot_of(fd_)) slot->fd = -1;
}

void writer_fence::let_go() {
  lower();
  watch_.reset();  // it counts on the descriptor being open
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

bool writer_fence::wait_for_writers(int look) {
  return within_wait([&](clock_type::time_point until) {
    return wait_until_unwritten(look, until, watch_.get());
  });
}

clock_type::time_point writer_fence::wait_ends() const {
  const auto left = in_use_wait - *waited_;
  return clock_type::now() + (left > clock_type::duration::zero() ? left : clock_type::duration::zero());
}

void writer_fence::count_wait(clock_type::time_point began) { *waited_ += clock_type::now() - began; }

}  // namespace os2::detail
