// Opens and closes of one file by other processes, where nothing else
// tells them: a file of another owner, taken without root, on which this
// process may take no lease. The watch begins before the file is read and
// counts the opens of other processes then visible in /proc (those of
// this process's own user), so that a BBS node that held the file from
// before is told from one that opens it later. Each watch has its own
// inotify instance: its counts belong to that one file.
#pragma once
#include <sys/types.h>

#include <chrono>

namespace os2::detail {

class open_watch {
 public:
  // Starts watching the regular file open as `fd` (not taken).
  explicit open_watch(int fd);
  ~open_watch();
  open_watch(const open_watch&) = delete;
  open_watch& operator=(const open_watch&) = delete;

  // false when inotify could not watch the file: then only /proc tells.
  bool active() const { return descriptor_ >= 0; }
  // Descriptors of other processes that may be open for writing: those
  // /proc shows open for writing, and every open seen since the watch
  // began that /proc does not account for (another user's, whose mode
  // inotify does not tell).
  int writers();
  // Waits until writers() is 0, at most until `until`; true when so.
  bool wait_for_writers(std::chrono::steady_clock::time_point until);
  // Reads what inotify has seen so far.
  void drain();

 private:
  dev_t device_ = 0;
  ino_t inode_ = 0;
  int notify_ = -1;
  int descriptor_ = -1;
  int own_at_start_ = 0;
  int opens_less_closes_ = 0;  // by anyone, since the watch began
  bool gone_ = false;           // the file was removed
};

// Reads what every live watch has seen so far; called right before and
// right after this process opens a file that may be watched, so that an
// open of ours never merges with another's into one event.
void drain_open_watches();

}  // namespace os2::detail
