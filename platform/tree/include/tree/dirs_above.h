// Who may change the path to a directory. A directory only root and this
// process may write is still not ours alone when another user may write a
// directory above it: that user can rename it away and put a directory of
// its own, or a link, in its place.
#pragma once
#include <string>

namespace os2 {

// The first directory above the Linux directory `linux_dir`, on the path as
// given (made absolute) or on its real path, where another user than root
// and this process may replace the entry that leads on to it (as
// others_may_write, dir_writers.h, says; a sticky directory of root's or
// this process's protects an entry of root's or this process's); "" when
// there is none.
std::string first_dir_above_others_may_change(const std::string& linux_dir);

}  // namespace os2
