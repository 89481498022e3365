// A DOS-form path taken apart once: the Linux root of its drive and the
// components below that root, "." and ".." already applied.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace os2::detail {

struct dos_parts {
  char drive = 0;                  // upper-case letter
  std::string root;                // the drive's Linux directory
  std::vector<std::string> parts;  // as written
};

// false when the drive is not mapped.
bool split_dos_path(std::string_view dos_path, dos_parts& out);

}  // namespace os2::detail
