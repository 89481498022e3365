// Opens of a file by other processes: see open_watch.h.
//
// inotify names no process, so this process's own opens are told apart by
// its own descriptors: what it has open of the file now against what it
// had when the watch began. Identical events that follow each other
// unread are merged into one; drain_open_watches() before and after each
// of our own opens keeps an open by another from merging with ours.
#include "open_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>

#include "own_descriptors.h"

namespace os2::detail {

namespace {

using clock_type = std::chrono::steady_clock;

// The files of the area being worked, and a few before.
constexpr std::size_t most_watched = 8;
// A writer of the BBS holds the file open for less than this.
constexpr auto longest_hold = std::chrono::milliseconds(1000);

struct watch {
  dev_t device = 0;
  ino_t inode = 0;
  int descriptor = -1;  // of the watch, in the one inotify instance
  clock_type::time_point began;
  int own_at_start = 0;
  int opens_less_closes = 0;  // by anyone, since the watch began
  bool gone = false;  // the file was removed
};

std::deque<watch>& watches() {
  static std::deque<watch> all;
  return all;
}

// One inotify instance for every watch of the process (-1: none could be
// made).
int notify_fd() {
  static const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  return fd;
}

// How many descriptors of this process have the file open.
int own_descriptors_of(dev_t device, ino_t inode) {
  int count = 0;
  for_each_own_descriptor(device, inode, [&count](int) { ++count; });
  return count;
}

void drain_all() {
  const int fd = notify_fd();
  if (fd < 0) return;
  alignas(inotify_event) char buf[4096];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      for (watch& w : watches()) {
        if (w.descriptor != e->wd || w.gone) continue;
        if (e->mask & IN_OPEN) ++w.opens_less_closes;
        if (e->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) --w.opens_less_closes;
        if (e->mask & IN_IGNORED) w.gone = true;
      }
    }
  }
}

watch* find(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0) return nullptr;
  drain_all();
  for (watch& w : watches()) {
    if (w.device == st.st_dev && w.inode == st.st_ino && !w.gone) return &w;
  }
  return nullptr;
}

// Opens by others not closed yet, as far as seen. Closes of opens made
// before the watch began are not told from others' closes, so this may
// come out low until such an open must have closed.
int others_open(watch& w) {
  drain_all();
  const int own_since = own_descriptors_of(w.device, w.inode) - w.own_at_start;
  return w.opens_less_closes - own_since;
}

}  // namespace

void watch_opens_of(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || find(fd)) return;
  const int instance = notify_fd();
  if (instance < 0) return;
  auto& all = watches();
  if (all.size() >= most_watched) {
    if (!all.front().gone) inotify_rm_watch(instance, all.front().descriptor);
    all.pop_front();
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  const int descriptor =
      inotify_add_watch(instance, path.c_str(), IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
  if (descriptor < 0) return;
  // A removed file's watch descriptor may come back for this one.
  for (watch& old : all) {
    if (old.descriptor == descriptor) old.gone = true;
  }
  watch w;
  w.device = st.st_dev;
  w.inode = st.st_ino;
  w.descriptor = descriptor;
  w.began = clock_type::now();
  w.own_at_start = own_descriptors_of(st.st_dev, st.st_ino);
  all.push_back(w);
}

void drain_open_watches() {
  if (!watches().empty()) drain_all();
}

bool opens_watched(int fd) { return find(fd) != nullptr; }

bool wait_for_others_to_close(int fd, int limit_ms) {
  watch* w = find(fd);
  if (!w) return false;
  const auto until = clock_type::now() + std::chrono::milliseconds(limit_ms);
  for (;;) {
    const auto now = clock_type::now();
    if (others_open(*w) <= 0 && now - w->began >= longest_hold) return true;
    if (now >= until) return false;
    pollfd p{notify_fd(), POLLIN, 0};
    poll(&p, 1, 10);
  }
}

}  // namespace os2::detail
