#include "os2base/file_kind.h"

#include <sys/stat.h>

namespace os2 {

bool is_regular_file(const std::string& linux_path, links how) {
  struct stat st {};
  const int got = how == links::followed ? ::stat(linux_path.c_str(), &st)
                                         : ::lstat(linux_path.c_str(), &st);
  return !linux_path.empty() && got == 0 && S_ISREG(st.st_mode);
}

}  // namespace os2
