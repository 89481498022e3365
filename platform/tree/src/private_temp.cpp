#include "tree/private_temp.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "file_io.h"
#include "name_cache.h"
#include "os2base/drives.h"
#include "path_resolution.h"
#include "sys_errors.h"

namespace os2 {

bool write_private_temp(std::string_view dos_dir, std::string_view stem, std::string_view suffix,
                        std::string_view bytes, std::string& made) {
  made.clear();
  const std::string dir = dos_dir.empty() ? std::string() : detail::local_path(dos_dir);
  if (dir.empty()) {
    detail::set_file_error(ERROR_PATH_NOT_FOUND);
    return false;
  }
  std::string pattern = dir + (dir.back() == '/' ? "" : "/");
  pattern.append(stem).append("XXXXXX").append(suffix);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // O_EXCL: a name that exists, a link included, is never opened.
  const int fd = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
  if (fd < 0) {
    detail::set_file_error_from_errno();
    return false;
  }
  const std::string path = name.data();
  detail::note_created(path);
  const bool written = detail::write_all(fd, bytes.data(), bytes.size());
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    detail::set_file_error_from_errno();
    ::unlink(path.c_str());
    detail::note_removed(path);
    return false;
  }
  made = to_dos(path);
  return true;
}

}  // namespace os2
