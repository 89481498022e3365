// Who else may write into a directory. A root run that unpacks uploads into
// its work directory must be the only one who can put anything there: a
// link planted meanwhile would lead what it unpacks or deletes elsewhere.
#pragma once
#include <string>

namespace os2 {

// Who besides root and this process's user may write into a directory.
enum class other_writers {
  none,
  every_user,   // its mode lets every user write, sticky or not
  other_users,  // some users: see who_else_may_write
};

// Who else (root aside, who may write anything anyway) may write into the
// Linux directory `linux_dir`, a link to it followed: every_user by its
// mode; other_users when it belongs to another user, who may make it
// writable whatever its mode, when its group may write and has a member
// besides this process's user (listed in the group, or with it as primary
// group) or its members cannot be told, or when an access list may grant
// more than the mode shows. none also when the directory cannot be
// examined (it does not exist): there is nothing to write into. The one
// rule of this layer for "others may write", also for the directories
// above one (dirs_above.h).
other_writers who_else_may_write(const std::string& linux_dir);

inline bool others_may_write(const std::string& linux_dir) {
  return who_else_may_write(linux_dir) != other_writers::none;
}

}  // namespace os2
