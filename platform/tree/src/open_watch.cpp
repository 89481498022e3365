// Opens of a file by other processes: see open_watch.h.
//
// inotify names no process, so the events alone count every descriptor:
// ours and those /proc shows are taken off, and what is left is another
// user's. Identical events that follow each other unread are merged into
// one; drain_open_watches() before and after each of our own opens keeps
// an open by another from merging with ours as far as it can, and /proc
// is asked every time, so that a merge can hide another user's open only.
#include "open_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "open_by_others.h"
#include "own_descriptors.h"

namespace os2::detail {

namespace {

// The watches alive now, for drain_open_watches() alone.
std::vector<open_watch*>& live_watches() {
  static std::vector<open_watch*> all;
  return all;
}

// How many descriptors of this process have the file open.
int own_descriptors_of(dev_t device, ino_t inode) {
  int count = 0;
  for_each_own_descriptor(device, inode, [&count](int) { ++count; });
  return count;
}

}  // namespace

open_watch::open_watch(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
  device_ = st.st_dev;
  inode_ = st.st_ino;
  notify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  live_watches().push_back(this);
  if (notify_ < 0) return;
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  descriptor_ = inotify_add_watch(notify_, path.c_str(), IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
  if (descriptor_ < 0) return;
  take_baseline();
}

void open_watch::take_baseline() {
  // A count of /proc is a moment's only when no event came while it was
  // taken: a descriptor closed meanwhile would be missing from it and its
  // close counted besides. A file that never keeps still that long counts
  // the opens that came, not the closes: it is waited for rather than
  // written over.
  constexpr int tries = 5;
  for (int attempt = 1;; ++attempt) {
    drain();
    opens_less_closes_ = 0;
    const seen_opens seen = opens_by_others(device_, inode_);
    open_at_baseline_ = own_descriptors_of(device_, inode_) + seen.writers + seen.readers;
    const int before = opens_seen_;
    const bool quiet = !count_events();
    if (quiet || attempt == tries) {
      opens_less_closes_ = quiet ? 0 : opens_seen_ - before;
      counting_ = true;
      return;
    }
  }
}

open_watch::~open_watch() {
  auto& all = live_watches();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  if (notify_ >= 0) close(notify_);
}

bool open_watch::count_events() {
  bool any = false;
  alignas(inotify_event) char buf[4096];
  for (;;) {
    const ssize_t n = read(notify_, buf, sizeof buf);
    if (n <= 0) return any;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      if (e->mask & IN_OPEN) {
        any = true;
        ++opens_seen_;
        ++opens_less_closes_;
      }
      if (e->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) {
        any = true;
        --opens_less_closes_;
        // The watch's own descriptor is open all along: a close that
        // leaves fewer open is one of a descriptor from before the watch
        // that no count had.
        if (counting_ && open_at_baseline_ + opens_less_closes_ < 1) {
          ++open_at_baseline_;
          if (e->mask & IN_CLOSE_WRITE) unseen_writer_closed_ = true;
        }
      }
      if (e->mask & IN_IGNORED) gone_ = true;
    }
  }
}

void open_watch::drain() {
  if (descriptor_ >= 0) count_events();
}

int open_watch::writers() {
  if (descriptor_ < 0 || gone_) return opens_by_others(device_, inode_).writers;
  drain();
  const int before_scan = opens_less_closes_;
  const seen_opens seen = opens_by_others(device_, inode_);
  // What came while /proc was read: an open that the reading had passed
  // by is in the events alone, a close in the events and maybe the
  // reading too. The greater count is the one that misses neither.
  drain();
  const int counted = std::max(before_scan, opens_less_closes_);
  // Opens /proc does not show: of another user, in any mode.
  const int unseen = open_at_baseline_ + counted - own_descriptors_of(device_, inode_) -
                     seen.writers - seen.readers;
  return seen.writers + std::max(0, unseen);
}

bool open_watch::wait_for_writers(std::chrono::steady_clock::time_point until) {
  for (;;) {
    if (writers() <= 0) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= until) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
    // A close wakes us at once; a writer of /proc only is looked at again soon.
    pollfd p{notify_, POLLIN, 0};
    poll(&p, notify_ >= 0 ? 1 : 0, static_cast<int>(std::min<long long>(left + 1, 5)));
  }
}

void open_watch::wait_for_event(std::chrono::steady_clock::time_point until) const {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        until - std::chrono::steady_clock::now())
                        .count();
  if (left <= 0) return;
  pollfd p{notify_, POLLIN, 0};
  poll(&p, notify_ >= 0 ? 1 : 0, static_cast<int>(left + 1));
}

void drain_open_watches() {
  for (open_watch* w : live_watches()) w->drain();
}

}  // namespace os2::detail
