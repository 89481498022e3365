// Writers of the BBS that have a file open, seen from a process that is
// about to replace it or has just put it aside. The BBS takes none of our
// locks but may take its own (flock), and may hold the file open a moment
// before it writes.
#pragma once

namespace os2::detail {

// Long enough for a writer that held the file open, or waited for its
// lock, to write its line and close it.
constexpr int writer_wait_ms = 2000;

// Lets go of every sharing lock this process holds on the open file `fd`
// through its other descriptors (the reader's, the writer's), so that a
// writer waiting for one gets it.
void let_go_of_locks_on(int fd);

// Waits, for two seconds at most, until no other process has the file
// open for writing; `fd` is the file open for reading only, and no
// descriptor of this process may have it open for writing. true when
// none has; false after the wait. A file of another owner, taken without
// root, is told about only by its watch (open_watch.h): false at once
// when it has none.
bool wait_for_writers_to_close(int fd);

}  // namespace os2::detail
