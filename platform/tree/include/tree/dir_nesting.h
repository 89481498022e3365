// Whether one directory is or holds another. The work directory is emptied
// after every check, so it may hold nothing of the BBS, however a path
// reaches either: ".", "..", links, another mount of the same directory.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace os2 {

// True when the Linux directory `linux_outer` is the directory `linux_inner`
// or one above it: device and inode compared, going up from `linux_inner`
// by ".." as the kernel does (across mount points, a link followed to where
// it leads). A `linux_inner` that does not exist (yet) is judged by the
// deepest directory its path reaches. false when `linux_outer` is missing
// or either path is empty.
bool is_or_holds(const std::string& linux_outer, const std::string& linux_inner);

constexpr std::size_t no_dir_held = static_cast<std::size_t>(-1);

// The index of the first of `linux_inners` (empty ones passed over) that
// `linux_outer` is or holds, as is_or_holds() judges it; no_dir_held when
// none. Cheaper than asking for each: the climbs share what they found.
std::size_t first_held(const std::string& linux_outer, const std::vector<std::string>& linux_inners);

}  // namespace os2
