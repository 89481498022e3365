#include "link_trust.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "local_at.h"

namespace os2::detail {

bool link_rule_allows(const struct stat& link, const struct stat& target) {
  // Root's links do nothing root could not do itself.
  return link.st_uid == geteuid() || link.st_uid == 0 || link.st_uid == target.st_uid;
}

namespace {

enum class link_kind { none, followed, refused };

// What the rule says of `name` in `dir_fd`: no link (or gone), a link it
// follows, or one it refuses. A path of this process's own calls is looked
// at relative to the held directory it goes through (local_at.h).
link_kind judge(int dir_fd, const char* name) {
  const auto status = [&](struct stat* st, int flags) {
    return dir_fd == AT_FDCWD ? local_stat(name, st, flags) : fstatat(dir_fd, name, st, flags);
  };
  struct stat link;
  if (status(&link, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(link.st_mode)) return link_kind::none;
  struct stat target;
  if (status(&target, 0) != 0) return link_kind::refused;
  return link_rule_allows(link, target) ? link_kind::followed : link_kind::refused;
}

}  // namespace

bool may_follow_at(int dir_fd, const char* name) { return judge(dir_fd, name) != link_kind::refused; }

bool may_follow(const std::string& linux_path) {
  return may_follow_at(AT_FDCWD, linux_path.c_str());
}

int follow_flag(const std::string& linux_path) {
  return judge(AT_FDCWD, linux_path.c_str()) == link_kind::followed ? 0 : O_NOFOLLOW;
}

void refused_link_as_denied() {
  if (errno == ELOOP) errno = EACCES;
}

}  // namespace os2::detail
