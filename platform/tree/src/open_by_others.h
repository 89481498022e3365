// Which other processes have a file open, as far as /proc lets this
// process look: every process for root, those of its own user otherwise.
// A BBS of another user that holds the file is not seen here.
#pragma once
#include <sys/types.h>

namespace os2::detail {

struct seen_opens {
  int writers = 0;  // descriptors open for writing (or reading and writing)
  int readers = 0;  // descriptors open for reading only
};

// The descriptors of other processes open on the file device:inode.
seen_opens opens_by_others(dev_t device, ino_t inode);

}  // namespace os2::detail
