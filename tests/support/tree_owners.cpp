/*
 * Looks up the accounts the ownership tests need, changes who owns a tree, and takes snapshots of
 * a directory for comparison. find_tree_owners comes first, since the ids it fills in are what a
 * test can hand to give_tree_to.
 */
#include "tree_owners.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "temp_dir.h"

namespace zt {

std::string find_tree_owners(tree_owners& found) {
  // Each look-up overwrites what the last one gave: keep the numbers.
  if (const passwd* pw = getpwnam("nobody")) found.nobody = pw->pw_uid;
  if (const passwd* pw = getpwnam("daemon")) found.daemon = pw->pw_uid;
  if (const group* gr = getgrnam("nogroup")) found.nogroup = gr->gr_gid;
  // Zero doubles as the mark for an account that was not found, so an id of 0 also leads to a
  // skip.
  if (geteuid() != 0 || found.nobody == 0 || found.daemon == 0 || found.nogroup == 0) {
    return "needs root and the users nobody and daemon and the group nogroup";
  }
  return "";
}

bool give_tree_to(const std::string& root, uid_t uid, gid_t gid) {
  if (chown(root.c_str(), uid, gid) != 0) return false;
  // The iterator does not descend into linked directories, and lchown changes a link itself, so
  // nothing outside the tree is touched.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (lchown(entry.path().c_str(), uid, gid) != 0) return false;
  }
  return true;
}

bool keep_engine_dirs_private(const std::string& root) {
  for (const std::string& dir : {root, root + "/work", root + "/tmp"}) {
    if (chown(dir.c_str(), 0, 0) != 0) return false;
  }
  return chmod(root.c_str(), 0755) == 0;
}

dir_state state_of(const std::string& dir) {
  dir_state state;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    struct stat st {};
    lstat(entry.path().c_str(), &st);
    // Only regular files are read; links and directories get an empty text in the last place.
    state[entry.path().filename()] = {static_cast<int>(st.st_mode & S_IFMT), st.st_uid,
                                      st.st_mode & 07777,
                                      S_ISREG(st.st_mode) ? read_bytes(entry.path()) : ""};
  }
  return state;
}

}  // namespace zt
