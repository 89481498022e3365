// The owners that tests of a tree run by another user play: the BBS's
// user nobody (also the engine run as it), another user daemon, and the
// group nogroup they share.
#pragma once
#include <sys/types.h>

#include <map>
#include <string>
#include <tuple>

namespace zt {

struct tree_owners {
  uid_t nobody = 0;
  uid_t daemon = 0;
  gid_t nogroup = 0;
};

// "" with `found` filled in when this process is root and the users and the
// group exist, else why the test must be skipped.
std::string find_tree_owners(tree_owners& found);

// Gives `root` and everything below it to uid:gid, links themselves (never
// what they point to); false when a change fails.
bool give_tree_to(const std::string& root, uid_t uid, gid_t gid);

// Gives the top of a bbs_tree (kept open to every user), its work
// directory and TMP back to root: a run as root refuses a work directory
// or TMP that another user could put something else in the place of.
bool keep_engine_dirs_private(const std::string& root);

// Name -> kind (S_IFMT bits), owner, mode and bytes (regular files only) of
// each entry of `dir`, links not followed: what a run may not change of a
// directory that is not its to touch.
using dir_state = std::map<std::string, std::tuple<int, uid_t, mode_t, std::string>>;
dir_state state_of(const std::string& dir);

}  // namespace zt
