// Whether one directory is or holds another. The work directory is emptied
// after every check, so it may hold nothing of the BBS, however a path
// reaches either: ".", "..", links, another mount of the same directory.
#pragma once
#include <string>

namespace os2 {

// True when the Linux directory `linux_outer` is the directory `linux_inner`
// or one above it: device and inode compared, going up from `linux_inner`
// by ".." as the kernel does (across mount points, a link followed to where
// it leads). A `linux_inner` that does not exist (yet) is judged by the
// deepest directory its path reaches. false when `linux_outer` is missing
// or either path is empty.
bool is_or_holds(const std::string& linux_outer, const std::string& linux_inner);

}  // namespace os2
