// Deny-write toward the BBS's writers, which take none of our locks, for
// the time the engine reads and replaces files.bbs.
//
// Where this process may take a lease on the file (root, or the file's
// owner), a read lease is taken when it is read. A writer that opens the
// file while the area is worked is let in at once (it may be a program the
// engine waits for) and the fence notes it, so that the area is read
// again; from the start of the replacement until it is complete a writer's
// open waits in the kernel (milliseconds), and the lease shows that
// someone waits. Elsewhere a watch
// (open_watch.h) counts who opens the file. A file that another program
// holds open for writing when it is to be read is in use: waited for a
// short time, then left alone, never replaced under a descriptor whose
// later lines would go astray.
#pragma once
#include <chrono>
#include <memory>
#include <string>

namespace os2::detail {

class open_watch;

// A writer of the BBS holds files.bbs open for milliseconds to write a
// line; one that holds it longer than this keeps it in use, and the area
// costs no more than a second for it. The waits for one file share it,
// over every time it is read again; it is far below the kernel's
// lease-break time (45 s), by which a lease must be given back.
constexpr std::chrono::milliseconds in_use_wait{800};

enum class lease_taken { yes, written /* open for writing elsewhere */, not_ours };

// A read lease on the file open (read-only) as `fd`. Its break is told by
// a queued signal this module handles, and by lease_wanted().
lease_taken take_read_lease(int fd);
// A write lease on the file open for writing as `fd`: granted only while
// no other descriptor of any process, ours included, has the file open.
bool take_write_lease(int fd);
void give_back_lease(int fd);
// Whether someone waits to open the file of the lease held on `fd`.
bool lease_wanted(int fd);

// Whether a lease on the file open (read-only) as `fd` may be had at once,
// given back at once: then no other process has it open for writing.
// false also where no lease may be taken on it.
bool unwritten_now(int fd);

// Waits until no other process has the file open as `fd` (read-only, no
// descriptor of this process open on it for writing) open for writing, at
// most until `until`: a lease taken and given back at once where one may
// be taken, else what `watch` (may be null) and /proc tell. true when so.
bool wait_until_unwritten(int fd, std::chrono::steady_clock::time_point until,
                          open_watch* watch);

class writer_fence {
 public:
  // `waited` (null: the fence's own) counts what the waits for the file's
  // writers took, for every fence raised on it: they share in_use_wait.
  explicit writer_fence(std::chrono::steady_clock::duration* waited = nullptr);
  ~writer_fence();
  writer_fence(const writer_fence&) = delete;
  writer_fence& operator=(const writer_fence&) = delete;

  // Opens the regular file at the Linux `path` for reading and waits until
  // no other program has it open for writing, then keeps it so (lease) or
  // watches it. false with the file error set: ERROR_SHARING_VIOLATION
  // when it is in use, else why it could not be opened.
  bool raise(const std::string& path);
  // The descriptor it is open as; -1 after let_go().
  int fd() const { return fd_; }
  bool leased() const { return leased_; }
  open_watch* watch() const { return watch_.get(); }
  // The replacement begins: from now on a writer's open waits for the
  // lease. false (nothing held) when a writer came since the reading.
  bool hold_through();
  // Whether a writer came since the reading, or waits for the lease.
  bool writer_came() const;
  // Whether no other program has opened the file to write since it was
  // raised (lease), or has it open to write now (watch).
  bool undisturbed() const;
  // Gives the lease back: waiting writers go on.
  void lower();
  // Lowers it and closes the file, so that a write lease can be had.
  void let_go();
  // Waits, within what is left of this file's in_use_wait, until no other
  // process has the file open as `look` (read-only) open for writing.
  // true when so.
  bool wait_for_writers(int look);
  // Runs `wait` with the end of what is left of this file's in_use_wait,
  // and counts the time it takes against it.
  template <class Wait>
  bool within_wait(const Wait& wait) {
    const auto began = std::chrono::steady_clock::now();
    const bool done = wait(wait_ends());
    count_wait(began);
    return done;
  }

 private:
  // Waits until no other program has the file open for writing, then
  // takes a lease or starts the watch; false when `until` came first.
  bool keep_writers_out(std::chrono::steady_clock::time_point until);
  std::chrono::steady_clock::time_point wait_ends() const;
  void count_wait(std::chrono::steady_clock::time_point began);

  int fd_ = -1;
  bool leased_ = false;
  std::unique_ptr<open_watch> watch_;
  std::chrono::steady_clock::duration own_waited_{};
  std::chrono::steady_clock::duration* waited_;
};

}  // namespace os2::detail
