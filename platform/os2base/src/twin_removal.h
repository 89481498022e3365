// Removing the temporary twins of a file given by its Linux path, for the
// modules of this layer that hold a file's lock while they clean up.
#pragma once
#include <string>

namespace os2 {
class directory_snapshot;
}

namespace os2::detail {

// Removes every unfinished replacement of `linux_target` (links followed)
// beside it, as remove_temp_twins does (os2base/temp_twins.h), without
// finishing a copy in place; the names are taken from `listing` when it is
// of that directory. The number removed.
int remove_twins_of(const std::string& linux_target,
                    const directory_snapshot* listing = nullptr);

}  // namespace os2::detail
