#include "tree/held_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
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
#include "tree/steering_users.h"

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
// at. -1 with errno set otherwise. A link followed is told in `link`.
int open_component(int dir_fd, const std::string& name, struct stat& link, bool& followed_link) {
  followed_link = false;
  const int fd = openat(dir_fd, name.c_str(), dir_flags | O_NOFOLLOW);
  if (fd >= 0 || (errno != ELOOP && errno != ENOTDIR)) return fd;
  struct stat target;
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
    followed_link = true;
    return followed;
  }
  // Swapped between the check and the open.
  if (followed >= 0) close(followed);
  errno = EACCES;
  return -1;
}

// Who may replace the directories above a drive's root: the sysop's
// setting, looked at once.
const user_set& steerers_above_root(const std::string& root) {
  static std::vector<std::pair<std::string, user_set>> known;
  for (const auto& [path, steerers] : known) {
    if (path == root) return steerers;
  }
  known.emplace_back(root, steerers_above(root));
  return known.back().second;
}

// Who may replace `child`, just opened from the held `parent`, or change
// where it leads: the directories it is reached by are the ones opened,
// so what is looked at is what is held. A link followed may be replaced
// as an entry of `parent`, and its target's directories above it too.
void add_step_steerers(int parent, int child, const struct stat* link, user_set& steerers) {
  struct stat dir, entry;
  if (fstat(parent, &dir) != 0 || fstat(child, &entry) != 0) {
    steerers.add_every_user();
    return;
  }
  steerers.add(replacers_of(dir, detail::descriptor_path(parent), link != nullptr ? *link : entry));
  if (link == nullptr) return;
  char target[PATH_MAX];
  const ssize_t n = readlink(detail::descriptor_path(child).c_str(), target, sizeof target - 1);
  if (n <= 0) {
    steerers.add_every_user();
    return;
  }
  steerers.add(steerers_above(std::string(target, static_cast<std::size_t>(n))));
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
  // Only a run as root works places as their steerers (fs_identity.h).
  static const bool judging = geteuid() == 0;
  user_set steerers;
  if (const auto above = detail::longest_held_prefix(path)) {
    fd = fcntl(above->fd, F_DUPFD_CLOEXEC, 0);
    linux_path = above->linux_path;
    from = above->depth;
    if (judging) steerers = detail::steerers_of_held(above->id);
  } else {
    // The drive's root is the sysop's setting, not the tree's owner's.
    fd = open(path.root.c_str(), dir_flags);
    if (judging) steerers = steerers_above_root(path.root);
  }
  for (std::size_t i = from; fd >= 0 && i < path.parts.size(); ++i) {
    const auto spelled = spelling_in(fd, path.parts[i]);
    if (!spelled) {
      close(fd);
      errno = ENOENT;
      fd = -1;
      break;
    }
    struct stat link;
    bool followed_link = false;
    const int next = open_component(fd, *spelled, link, followed_link);
    if (judging && next >= 0) add_step_steerers(fd, next, followed_link ? &link : nullptr, steerers);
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
  id_ = detail::register_held(path, fd, linux_path, steerers);
  return true;
}

user_set held_directory::steerers() const { return detail::steerers_of_held(id_); }

void held_directory::work_as_the_run_itself() { detail::mark_held_as_own(id_); }

void held_directory::let_go() {
  if (id_ == 0) return;
  detail::unregister_held(id_);
  id_ = 0;
}

}  // namespace os2
