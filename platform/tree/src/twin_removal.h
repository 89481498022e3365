// Removing the temporary twins of a file by their names, for the profile
// writer, which holds the file's lock while it cleans up and whose files lie
// where no upload can reach: there a twin can only be a killed writer's.
#pragma once
#include <string>

namespace os2::detail {

// Removes every file or directory beside `linux_target` (links followed)
// whose name has the form of a temporary of its replacement. The number
// removed.
int remove_twins_of(const std::string& linux_target);

}  // namespace os2::detail
