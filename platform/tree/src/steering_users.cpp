/*
 * Works out which users besides root can change a file or swap what its path leads to.
 * steerers_of_file joins the writers of the file with steerers_above, which walks the path from
 * the root and asks at each step who could replace the next entry. Write access is drawn from the
 * owner, the mode bits and the access list, with groups expanded to users through a cache that
 * lasts as long as the process. A group or access list that cannot be read counts as every user,
 * so doubt widens the answer.
 */
#include "tree/steering_users.h"

#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

#include "path_steps.h"

namespace os2 {

// Root is left out, as permissions do not hold it back; a uid already present is not added twice.
void user_set::add(uid_t uid) {
  if (uid != 0 && std::find(users_.begin(), users_.end(), uid) == users_.end()) users_.push_back(uid);
}

void user_set::add(const user_set& other) {
  every_user_ = every_user_ || other.every_user_;
  for (uid_t uid : other.users_) add(uid);
}

namespace {

// A user's number by name; false when there is no such user.
bool uid_of(const char* name, uid_t& uid) {
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  while (getpwnam_r(name, &pw, buf.data(), buf.size(), &found) == ERANGE) buf.resize(buf.size() * 2);
  if (found == nullptr) return false;
  uid = found->pw_uid;
  return true;
}

// An unknown group, or a listed name without a uid, widens the result to every user rather than
// being dropped.
user_set members_of(gid_t gid) {
  user_set members;
  std::vector<char> buf(16384);
  group gr{};
  group* found = nullptr;
  while (getgrgid_r(gid, &gr, buf.data(), buf.size(), &found) == ERANGE) buf.resize(buf.size() * 2);
  if (found == nullptr) {
    members.add_every_user();
    return members;
  }
  for (char** name = gr.gr_mem; *name != nullptr; ++name) {
    uid_t uid = 0;
    if (uid_of(*name, uid)) members.add(uid);
    else members.add_every_user();
  }
  // Users whose primary group it is are members without being listed.
  std::vector<char> pw_buf(16384);
  passwd pw{};
  passwd* user = nullptr;
  int error = 0;
  setpwent();
  for (;;) {
    error = getpwent_r(&pw, pw_buf.data(), pw_buf.size(), &user);
    if (error == ERANGE) {
      pw_buf.resize(pw_buf.size() * 2);
      continue;
    }
    if (error != 0 || user == nullptr) break;
    if (user->pw_gid == gid) members.add(user->pw_uid);
  }
  endpwent();
  // ENOENT is how getpwent_r reports the end of the entries; another error means the walk was cut
  // short and members may be missing.
  if (error != 0 && error != ENOENT) members.add_every_user();
  return members;
}

// The entries of a POSIX access list as the kernel stores it in the
// extended attribute: a version, then tag, permissions and id, little
// endian.
constexpr std::uint16_t acl_user = 0x02, acl_group_obj = 0x04, acl_group = 0x08,
                        acl_mask = 0x10, acl_other = 0x20;
constexpr std::uint16_t acl_write = 0x02;
constexpr std::size_t acl_header = 4, acl_entry = 8;

std::uint32_t little_endian(const unsigned char* at, std::size_t bytes) {
  std::uint32_t value = 0;
  // Goes from the last byte to the first: 0x34, 0x12 gives 0x1234.
  for (std::size_t i = bytes; i > 0; --i) value = (value << 8) | at[i - 1];
  return value;
}

// Adds whom the access list of `linux_path` lets write; false when it has
// none (the mode bits tell all).
bool add_access_list_writers(const struct stat& st, const std::string& linux_path, user_set& writers) {
  std::vector<unsigned char> acl(256);
  ssize_t size = 0;
  for (;;) {
    size = getxattr(linux_path.c_str(), "system.posix_acl_access", acl.data(), acl.size());
    if (size >= 0 || errno != ERANGE) break;
    // Room grows fourfold from 256 bytes to 1 MiB; a list that still does not fit leaves `size`
    // negative and counts as every user.
    acl.resize(acl.size() * 4);
    if (acl.size() > (1 << 20)) break;
  }
  if (size < 0) {
    if (errno == ENODATA || errno == ENOTSUP) return false;
    writers.add_every_user();
    return true;
  }
  const std::size_t length = static_cast<std::size_t>(size);
  // Only a header and whole entries will do: three entries take 4 + 3 * 8 = 28 bytes.
  if (length < acl_header || (length - acl_header) % acl_entry != 0 || little_endian(acl.data(), 4) != 2) {
    writers.add_every_user();
    return true;
  }
  // Found in a pass of its own, since it must be known before any entry is judged. All bits set
  // means that a list without a mask limits nothing.
  std::uint16_t mask = 0xffff;
  for (std::size_t at = acl_header; at < length; at += acl_entry) {
    if (little_endian(&acl[at], 2) == acl_mask) mask = static_cast<std::uint16_t>(little_endian(&acl[at + 2], 2));
  }
  for (std::size_t at = acl_header; at < length; at += acl_entry) {
    const std::uint32_t tag = little_endian(&acl[at], 2);
    const std::uint32_t perm = little_endian(&acl[at + 2], 2);
    const std::uint32_t id = little_endian(&acl[at + 4], 4);
    if ((perm & acl_write) == 0) continue;
    // The mask limits every entry but the owner's and the others'.
    const bool masked_out = (mask & acl_write) == 0;
    // The owner's entry has no case here, because writers_of has already added the owner.
    if (tag == acl_user && !masked_out) writers.add(static_cast<uid_t>(id));
    if (tag == acl_group && !masked_out) writers.add(group_members(static_cast<gid_t>(id)));
    if (tag == acl_group_obj && !masked_out) writers.add(group_members(st.st_gid));
    if (tag == acl_other) writers.add_every_user();
  }
  return true;
}

void add_replacers_on(const std::string& absolute, user_set& steerers) {
  const std::vector<std::string> paths = directories_down_to(absolute);
  for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
    struct stat dir {}, entry {};
    // The directory is followed through links but the entry is not: what can be swapped is the
    // link itself. For /a/b the pairs are "/" with "/a", then "/a" with "/b" below it. The walk
    // ends at the first step that cannot be examined.
    if (::stat(paths[i].c_str(), &dir) != 0 || ::lstat(paths[i + 1].c_str(), &entry) != 0) return;
    steerers.add(replacers_of(dir, paths[i], entry));
  }
}

// Held during the lookup as well as the insertion, because setpwent and getpwent_r share one
// position across the process.
std::mutex groups_mutex;

}  // namespace

const user_set& group_members(gid_t gid) {
  static std::map<gid_t, user_set> known;
  std::lock_guard<std::mutex> hold(groups_mutex);
  auto it = known.find(gid);
  if (it == known.end()) it = known.emplace(gid, members_of(gid)).first;
  // The reference outlives the lock: map entries stay where they are and none is erased or
  // changed.
  return it->second;
}

user_set writers_of(const struct stat& st, const std::string& linux_path) {
  user_set writers;
  // Added even without the write bit, since an owner can change the mode.
  writers.add(st.st_uid);
  if ((st.st_mode & S_IWOTH) != 0) writers.add_every_user();
  // With an access list, the group bits are only its mask.
  if (!add_access_list_writers(st, linux_path, writers) && (st.st_mode & S_IWGRP) != 0) {
    writers.add(group_members(st.st_gid));
  }
  return writers;
}

user_set replacers_of(const struct stat& dir, const std::string& dir_path, const struct stat& entry) {
  // In a sticky directory, write access is not enough to rename or remove an entry; that takes the
  // owner of the entry or of the directory.
  if ((dir.st_mode & S_ISVTX) == 0) return writers_of(dir, dir_path);
  user_set owners;
  owners.add(dir.st_uid);
  owners.add(entry.st_uid);
  return owners;
}

user_set steerers_above(const std::string& linux_dir) {
  user_set steerers;
  if (linux_dir.empty()) return steerers;
  std::string absolute = linux_dir;
  if (absolute[0] != '/') {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr) {
      steerers.add_every_user();
      return steerers;
    }
    absolute = std::string(cwd) + "/" + absolute;
  }
  add_replacers_on(absolute, steerers);
  char real[PATH_MAX];
  // The path as named shows who can swap its links, the resolved one who can replace the
  // directories behind them. Without links both are the same and one walk is enough.
  if (::realpath(absolute.c_str(), real) != nullptr && absolute != real) add_replacers_on(real, steerers);
  return steerers;
}

user_set steerers_of_file(const std::string& linux_path) {
  user_set steerers;
  struct stat st {};
  if (::stat(linux_path.c_str(), &st) != 0) return steerers;
  steerers.add(writers_of(st, linux_path));
  steerers.add(steerers_above(linux_path));
  return steerers;
}

}  // namespace os2
