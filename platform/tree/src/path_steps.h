// The directories a path passes through, from the root down.
#pragma once
#include <string>
#include <vector>

namespace os2 {

// The Linux paths of the directories of an absolute path from "/" down to
// the path itself, "." dropped and ".." taken back, as the path names them
// (links are not resolved).
std::vector<std::string> directories_down_to(const std::string& absolute);

}  // namespace os2
