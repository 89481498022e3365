// Opens and closes of one file by other processes, where nothing else
// tells them: a file of another owner, taken without root, on which this
// process may take no lease. /proc shows the descriptors of processes of
// this process's own user exactly, whenever it is asked; the opens of
// other users are counted from inotify's events against a count of every
// descriptor on the file taken at a moment when no event came, so that a
// close of an open from before the watch is never set against a later
// one. A descriptor of another user opened before the watch is in no
// count: its close, taken in the order the events came, would leave fewer
// descriptors open than the watch's own one, so it is known then for a
// writer the watch could not see, and a later open is not set against it.
// Each watch has its own inotify instance: its counts belong to that one
// file.
#pragma once
#include <sys/types.h>

#include <chrono>

namespace os2::detail {

class open_watch {
 public:
  // Starts watching the regular file open as `fd` (not taken), which
  // stays open as long as the watch.
  explicit open_watch(int fd);
  ~open_watch();
  open_watch(const open_watch&) = delete;
  open_watch& operator=(const open_watch&) = delete;

  // false when inotify could not watch the file: then only /proc tells.
  bool active() const { return descriptor_ >= 0; }
  // Descriptors of other processes that may be open for writing: those
  // /proc shows open for writing now, and every open the events show that
  // /proc does not account for (another user's, whose mode inotify does
  // not tell).
  int writers();
  // Waits until writers() is 0, at most until `until`; true when so.
  bool wait_for_writers(std::chrono::steady_clock::time_point until);
  // Reads what inotify has seen so far.
  void drain();
  // How many opens (ours too) have been read so far: a mark to ask
  // opened_since() about.
  int opens_seen() const { return opens_seen_; }
  // Whether anyone opened the file since opens_seen() was `mark`.
  bool opened_since(int mark) {
    drain();
    return opens_seen_ > mark;
  }
  // Whether a descriptor the watch could not see, open for writing since
  // before it began, has been closed: a writer of another user is done.
  bool unseen_writer_closed() {
    drain();
    return unseen_writer_closed_;
  }
  // Waits until an event comes, at most until `until`.
  void wait_for_event(std::chrono::steady_clock::time_point until) const;

 private:
  dev_t device_ = 0;
  ino_t inode_ = 0;
  int notify_ = -1;
  int descriptor_ = -1;
  // Takes the count every later one starts from.
  void take_baseline();
  // Reads the events that came and counts them in their order; true when
  // there was any open or close.
  bool count_events();

  bool counting_ = false;       // the baseline is taken
  int open_at_baseline_ = 0;   // ours and those /proc showed, then
  int opens_less_closes_ = 0;  // by anyone, since the baseline
  int opens_seen_ = 0;
  bool unseen_writer_closed_ = false;
  bool gone_ = false;           // the file was removed
};

// Reads what every live watch has seen so far; called right before and
// right after this process opens a file that may be watched, so that an
// open of ours never merges with another's into one event.
void drain_open_watches();

}  // namespace os2::detail
