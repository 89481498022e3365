// The descriptors of this process that have a given file open.
#pragma once
#include <sys/types.h>

#include <functional>

namespace os2::detail {

// Calls `each` with every descriptor of this process open on the file
// device:inode (none when /proc cannot be read).
void for_each_own_descriptor(dev_t device, ino_t inode, const std::function<void(int)>& each);

}  // namespace os2::detail
