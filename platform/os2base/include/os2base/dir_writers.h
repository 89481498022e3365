// Who else may write into a directory. A root run that unpacks uploads into
// its work directory must be the only one who can put anything there: a
// link planted meanwhile would lead what it unpacks or deletes elsewhere.
#pragma once
#include <string>

namespace os2 {

// True when a user other than this process's (root aside, who may write
// anything anyway) may write into the Linux directory `linux_dir`: every
// user may (sticky or not); it belongs to another user, who may make it
// writable whatever its mode; its group may write and has a member besides
// this process's user (listed in the group, or with it as primary group); or
// an access list may grant more than the mode shows. Also true when the
// members cannot be told. false when the directory cannot be examined (it
// does not exist): there is nothing to write into.
bool others_may_write(const std::string& linux_dir);

}  // namespace os2
