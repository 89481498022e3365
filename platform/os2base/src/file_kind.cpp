/*
 * Tells whether a Linux path names a regular file, judging a final link or its target as asked.
 */
#include "os2base/file_kind.h"

#include <sys/stat.h>

#include "local_at.h"

namespace os2 {

bool is_regular_file(const std::string& linux_path, links how) {
  struct stat st {};
  const int got = detail::local_stat(linux_path, &st, how == links::followed ? 0 : AT_SYMLINK_NOFOLLOW);
  return !linux_path.empty() && got == 0 && S_ISREG(st.st_mode);
}

}  // namespace os2
