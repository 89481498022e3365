#include "tree/private_temp.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "file_io.h"
#include "held_registry.h"
#include "local_at.h"
#include "name_cache.h"
#include "os2base/drives.h"
#include "path_resolution.h"
#include "random_letters.h"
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
  const std::string head = dir + (dir.back() == '/' ? "" : "/") + std::string(stem);
  // Named as mkostemps names it, but made relative to a held directory the
  // path goes through. O_EXCL: a name that exists, a link included, is
  // never opened.
  std::string path, letters;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    if (!detail::random_letters(6, letters)) break;
    path = head + letters + std::string(suffix);
    fd = detail::local_open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    detail::set_file_error_from_errno();
    return false;
  }
  detail::note_created(path);
  const bool written = detail::write_all(fd, bytes.data(), bytes.size());
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    detail::set_file_error_from_errno();
    detail::local_unlink(path);
    detail::note_removed(path);
    return false;
  }
  // By name: the descriptor path is gone once the directory is let go.
  made = to_dos(detail::by_name(path));
  return true;
}

}  // namespace os2
