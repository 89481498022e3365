// Removing the temporary twins of a file given by its Linux path, for the
// modules of this layer that hold a file's lock while they clean up.
#pragma once
#include <string>

namespace os2::detail {

// Removes every unfinished replacement of `linux_target` (links followed)
// beside it, as remove_temp_twins does (os2base/temp_twins.h), without
// finishing a copy in place. The number removed.
int remove_twins_of(const std::string& linux_target);

}  // namespace os2::detail
