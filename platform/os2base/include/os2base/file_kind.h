// Whether a Linux path names a plain file, for paths this layer did not
// map from a DOS path: the program's own directory, or a name a tool just
// wrote into the work directory.
#pragma once
#include <string>

namespace os2 {

enum class links { followed, not_followed };

// Whether `linux_path` is a regular file (no directory, FIFO, device or
// socket): what a link leads to when `how` is followed, else the entry
// itself, so that a link is never one. false when it is missing.
bool is_regular_file(const std::string& linux_path, links how);

}  // namespace os2
