#include "tree/dir_writers.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>

#include "tree/steering_users.h"

namespace os2 {

namespace {

// Someone other than this process and root.
bool is_another_user(uid_t uid) { return uid != geteuid() && uid != 0; }

// Whether a member of the group `gid` is another user; true when in doubt
// (the group or one of its listed names is unknown, or the user database
// cannot be read).
bool group_has_another_user(gid_t gid) {
  const user_set& members = group_members(gid);
  if (members.every_user()) return true;
  return std::any_of(members.users().begin(), members.users().end(), is_another_user);
}

// An access list beyond the mode bits may name users or groups that may
// write; with it the group bits are only the most any of them gets.
bool has_access_list(const std::string& linux_dir) {
  return getxattr(linux_dir.c_str(), "system.posix_acl_access", nullptr, 0) > 0;
}

}  // namespace

other_writers who_else_may_write(const std::string& linux_dir) {
  struct stat st {};
  if (stat(linux_dir.c_str(), &st) != 0) return other_writers::none;
  if ((st.st_mode & S_IWOTH) != 0) return other_writers::every_user;
  if (is_another_user(st.st_uid)) return other_writers::other_users;
  if ((st.st_mode & S_IWGRP) == 0) return other_writers::none;
  return has_access_list(linux_dir) || group_has_another_user(st.st_gid) ? other_writers::other_users
                                                                         : other_writers::none;
}

}  // namespace os2
