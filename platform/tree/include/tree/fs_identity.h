// The file-system identity a root run works a place with. Root may read
// and write anything, so a run as root would read, list, write, move and
// delete wherever the users who steer it there (steering_users.h) point
// it. Worked with their file-system identity instead (setfsuid, setfsgid
// and their groups), the kernel itself refuses the run what they could
// not do; the run keeps root's identity only for its own work: TMP, the
// work directory and the tools run there, giving a replaced file its old
// owner. The process is single-threaded: the identity is the process's.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "tree/steering_users.h"

namespace os2 {

struct fs_identity {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> groups;  // supplementary
  // Who it stands for, in messages: a user's name, "uid N" for a user
  // without an entry, the users' names for several ("nobody and daemon"),
  // "every user".
  std::string shown;
  bool is_root() const { return uid == 0; }
};

// The identity with no more rights than any one of `steerers`: root's own
// for none; one user's own (group and groups from the user database; a
// user without an entry there gets the group nogroup alone, since no group
// is known to be its own); for several users, or every user, nobody with
// the group nogroup and no other, which owns nothing and so has only what
// the mode bits grant every user. Looked up once per user and process.
fs_identity identity_for(const user_set& steerers);

// While it lives, the kernel judges this process's file accesses as those
// of `who`: taken only when the process runs as root (effective uid 0) and
// `who` is not root; otherwise nothing changes. The identity before is
// taken back at its end.
class acting_as {
 public:
  explicit acting_as(const fs_identity& who);
  ~acting_as();
  acting_as(const acting_as&) = delete;
  acting_as& operator=(const acting_as&) = delete;
  // false when the identity could not be taken: the process is back to
  // what it was, and nothing may be done in `who`'s place then.
  bool ok() const { return ok_; }

 private:
  const fs_identity who_;
  const fs_identity* before_ = nullptr;
  bool switched_ = false;
  bool ok_ = true;
};

// Whether the process works as another user's identity now.
bool acting_for_others();
// The identity it works as now (root's, or the process's own, outside
// acting_as).
const fs_identity& acting_identity();

// Root's own identity for the run's own work while a place is worked as
// its steering users: for `when` only, and only inside acting_as.
class as_the_run_itself {
 public:
  explicit as_the_run_itself(bool when = true);
  ~as_the_run_itself();
  as_the_run_itself(const as_the_run_itself&) = delete;
  as_the_run_itself& operator=(const as_the_run_itself&) = delete;

 private:
  const fs_identity* before_ = nullptr;
};

// The descriptors of the directories the run works in for itself (TMP, the
// work directory): a call of this layer below one of them is made as the
// run itself (see local_at.h). Marked while they are held.
void mark_own_directory(int fd);
void unmark_own_directory(int fd);
bool is_own_directory(int fd);

}  // namespace os2
