// Who steers a place: the users besides root who may change what a path
// leads to, or what a file that names places says. A root run works a
// place with no more rights than they have (fs_identity.h), so that what
// they could not read or write there, the run does not read or write for
// them either.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace os2 {

class user_set {
 public:
  // Root is never one of them: it may do anything anyway.
  void add(uid_t uid);
  // Every user of the system, or users that cannot be told.
  void add_every_user() { every_user_ = true; }
  void add(const user_set& other);

  bool empty() const { return !every_user_ && users_.empty(); }
  bool every_user() const { return every_user_; }
  // Each once, in the order they were added.
  const std::vector<uid_t>& users() const { return users_; }
  bool operator==(const user_set&) const = default;

 private:
  bool every_user_ = false;
  std::vector<uid_t> users_;
};

// Who besides root may write the file or directory `st` describes, which
// `linux_path` reaches (for its access list): its owner, who may change
// its mode at will; the members of its group when the group may write
// (listed in the group, or with it as primary group); every user when
// every user may; and whom an access list lets write. A group whose
// members cannot be told, or an access list that cannot be read, counts
// as every user.
user_set writers_of(const struct stat& st, const std::string& linux_path);

// Who may replace the entry `entry` of the directory `dir` (reached by
// `dir_path`) with another: the directory's writers, but in a sticky
// directory only its owner and the entry's.
user_set replacers_of(const struct stat& dir, const std::string& dir_path, const struct stat& entry);

// Who may replace one of the directories on the way from "/" to the Linux
// directory `linux_dir`, that directory's own entry included, on the path
// as given (made absolute) and on its real path.
user_set steerers_above(const std::string& linux_dir);

// Who may write the file `linux_path` (a link followed) or put another in
// its place: its writers and who may replace it or a directory above it.
// Nothing when it does not exist.
user_set steerers_of_file(const std::string& linux_path);

// The members of the group `gid`: listed in it, or with it as primary
// group. Every user when the group or a listed name is unknown. Looked up
// once per group and process.
const user_set& group_members(gid_t gid);

}  // namespace os2
