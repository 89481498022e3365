/*
 * Splits the path at its slashes, settles "." and ".." by text alone, then builds the prefixes up
 * again from the root.
 */
#include "path_steps.h"

namespace os2 {

std::vector<std::string> directories_down_to(const std::string& absolute) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at < absolute.size()) {
    const std::size_t end = absolute.find('/', at);
    const std::string part = absolute.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (part == "..") {
      // At the root ".." has nothing to take back and is ignored.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // "/a/../b/c" gives "/", "/b", "/b/c".
  std::vector<std::string> paths{"/"};
  std::string path;
  for (const std::string& part : parts) {
    path += "/" + part;
    paths.push_back(path);
  }
  return paths;
}

}  // namespace os2
