// Writers of the BBS that have a file open, seen from a process that is
// about to replace it or has just put it aside. The BBS takes none of our
// locks but may take its own (flock), and may hold the file open a moment
// before it writes.
#pragma once

namespace os2::detail {

class open_watch;

// Lets go of every sharing lock this process holds on the open file `fd`
// through its other descriptors (the reader's, the writer's), so that a
// writer waiting for one gets it.
void let_go_of_locks_on(int fd);

// Waits, for in_use_wait (files_bbs_lease.h) at most, measured by the
// clock, until no other process has the file open for writing; `fd` is
// the file open for reading only, and no descriptor of this process may
// have it open for writing. Where no lease may be taken on it, `watch`
// (may be null) and /proc tell. true when none has; false after the wait.
bool wait_for_writers_to_close(int fd, open_watch* watch = nullptr);

}  // namespace os2::detail
