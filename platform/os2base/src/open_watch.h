// Opens and closes of a file by other processes, seen through inotify,
// where nothing else tells them: a file of another owner, taken without
// root, whose holders' descriptors this process may not look at and on
// which it may take no lease. The watch begins when the file is read, so
// that a writer of the BBS that opens it later and holds it a moment (to
// seek to the end, then write) is seen before the file is written over.
#pragma once
#include <sys/types.h>

namespace os2::detail {

// Starts watching the file open as `fd`, unless it is watched already.
// A few of the files read last are watched; an older watch is dropped.
void watch_opens_of(int fd);

// Reads what every watch has seen so far; called right before and right
// after this process opens a file that may be watched.
void drain_open_watches();

// Whether the file open as `fd` is watched: then wait_for_others_to_close
// can tell.
bool opens_watched(int fd);

// Waits, for `limit_ms` at most, until every open of the file by another
// process seen since its watch began was closed, and until the watch has
// been on long enough for an open made before it to be closed too. true
// when so; false after the wait or when the file is not watched.
bool wait_for_others_to_close(int fd, int limit_ms);

}  // namespace os2::detail
