#include "tree/held_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "dos_parts.h"
#include "held_registry.h"
#include "link_trust.h"
#include "name_cache.h"
#include "sys_errors.h"

namespace os2 {

namespace {

constexpr int dir_flags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// The spelling of `name` in the directory `dir_fd`: the exact name when it
// is there, else the first entry equal to it but for letter case in
// listing order; nothing when neither is there.
std::optional<std::string> spelling_in(int dir_fd, const std::string& name) {
  struct stat st;
  if (fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return name;
  const int readable = openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (readable < 0) return std::nullopt;
  DIR* d = fdopendir(readable);
  if (d == nullptr) {
    close(readable);
    return std::nullopt;
  }
  auto first = detail::first_spelling(d, name);
  closedir(d);
  return first;
}

// Opens the directory `name` in `dir_fd`: not through a link unless the
// link rule allows it, and then only the very directory the rule looked
// at. -1 with errno set otherwise.
int open_component(int dir_fd, const std::string& name) {
  const int fd = openat(dir_fd, name.c_str(), dir_flags | O_NOFOLLOW);
  if (fd >= 0 || (errno != ELOOP && errno != ENOTDIR)) return fd;
  struct stat link, target;
  if (fstatat(dir_fd, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) return -1;
  if (!S_ISLNK(link.st_mode)) {
    errno = ENOTDIR;
    return -1;
  }
  if (fstatat(dir_fd, name.c_str(), &target, 0) != 0 || !S_ISDIR(target.st_mode) ||
      !detail::link_rule_allows(link, target)) {
    errno = EACCES;
    return -1;
  }
  const int followed = openat(dir_fd, name.c_str(), dir_flags);
  struct stat reached;
  if (followed >= 0 && fstat(followed, &reached) == 0 && reached.st_dev == target.st_dev &&
      reached.st_ino == target.st_ino) {
    return followed;
  }
  // Swapped between the check and the open.
  if (followed >= 0) close(followed);
  errno = EACCES;
  return -1;
}

}  // namespace

bool held_directory::hold(std::string_view dos_dir) {
  let_go();
  detail::dos_parts path;
  if (!detail::split_dos_path(dos_dir, path)) {
    detail::set_file_error(ERROR_PATH_NOT_FOUND);
    return false;
  }
  std::size_t from = 0;
  std::string linux_path = path.root;
  int fd = -1;
  if (const auto above = detail::longest_held_prefix(path)) {
    fd = fcntl(above->fd, F_DUPFD_CLOEXEC, 0);
    linux_path = above->linux_path;
    from = above->depth;
  } else {
    // The drive's root is the sysop's setting, not the tree's owner's.
    fd = open(path.root.c_str(), dir_flags);
  }
  for (std::size_t i = from; fd >= 0 && i < path.parts.size(); ++i) {
    const auto spelled = spelling_in(fd, path.parts[i]);
    if (!spelled) {
      close(fd);
      errno = ENOENT;
      fd = -1;
      break;
    }
    const int next = open_component(fd, *spelled);
    close(fd);
    fd = next;
    linux_path = detail::join_linux_path(linux_path, *spelled);
  }
  if (fd < 0) {
    detail::refused_link_as_denied();
    detail::set_file_error_from_errno();
    return false;
  }
  // Every later call reaches it through its descriptor's path: without
  // /proc there is none, and the path resolves by name as before.
  if (access(detail::descriptor_path(fd).c_str(), F_OK) != 0) {
    close(fd);
    detail::set_file_error(ERROR_PATH_NOT_FOUND);
    return false;
  }
  id_ = detail::register_held(path, fd, linux_path);
  return true;
}

void held_directory::let_go() {
  if (id_ == 0) return;
  detail::unregister_held(id_);
  id_ = 0;
}

}  // namespace os2
