#include "tree/dir_writers.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace os2 {

namespace {

// Someone other than this process and root.
bool is_another_user(uid_t uid) { return uid != geteuid() && uid != 0; }

// Whether a member of the group `gid` is another user; true when in doubt
// (the group or one of its listed names is unknown, or the user database
// cannot be read).
bool group_has_another_user(gid_t gid) {
  std::vector<char> buf(16384);
  group gr{};
  group* found = nullptr;
  while (getgrgid_r(gid, &gr, buf.data(), buf.size(), &found) == ERANGE) buf.resize(buf.size() * 2);
  if (found == nullptr) return true;
  for (char** name = gr.gr_mem; *name != nullptr; ++name) {
    std::vector<char> pw_buf(16384);
    passwd pw{};
    passwd* member = nullptr;
    while (getpwnam_r(*name, &pw, pw_buf.data(), pw_buf.size(), &member) == ERANGE) {
      pw_buf.resize(pw_buf.size() * 2);
    }
    if (member == nullptr || is_another_user(member->pw_uid)) return true;
  }
  // Users whose primary group it is are members without being listed.
  std::vector<char> pw_buf(16384);
  passwd pw{};
  passwd* user = nullptr;
  bool another = false;
  int error = 0;
  setpwent();
  while (!another) {
    error = getpwent_r(&pw, pw_buf.data(), pw_buf.size(), &user);
    if (error == ERANGE) {
      pw_buf.resize(pw_buf.size() * 2);
      continue;
    }
    if (error != 0 || user == nullptr) break;
    another = user->pw_gid == gid && is_another_user(user->pw_uid);
  }
  endpwent();
  return another || (error != 0 && error != ENOENT);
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
