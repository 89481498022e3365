#include "link_trust.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "local_stat.h"

namespace os2::detail {

bool link_rule_allows(const struct stat& link, const struct stat& target) {
  // Root's links do nothing root could not do itself.
  return link.st_uid == geteuid() || link.st_uid == 0 || link.st_uid == target.st_uid;
}

bool may_follow_at(int dir_fd, const char* name) {
  struct stat link;
  if (fstatat(dir_fd, name, &link, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(link.st_mode)) {
    return true;
  }
  struct stat target;
  if (fstatat(dir_fd, name, &target, 0) != 0) return false;
  return link_rule_allows(link, target);
}

bool may_follow(const std::string& linux_path) {
  struct stat link;
  if (local_stat(linux_path, &link, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(link.st_mode)) return true;
  struct stat target;
  if (local_stat(linux_path, &target, 0) != 0) return false;
  return link_rule_allows(link, target);
}

int follow_flag(const std::string& linux_path) {
  struct stat st;
  const bool trusted_link = local_stat(linux_path, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode) &&
                            may_follow(linux_path);
  return trusted_link ? 0 : O_NOFOLLOW;
}

void refused_link_as_denied() {
  if (errno == ELOOP) errno = EACCES;
}

}  // namespace os2::detail
