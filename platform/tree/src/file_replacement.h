// The one routine by which every file of the package is replaced: the text
// writer, write_file, copy_file's target and the profile writer all go
// through temp_beside.
//
// What the BBS relies on is kept:
// - a symbolic link stays a link: the chain is followed and its last target
//   is replaced in its own directory (a link link_trust.h does not let this
//   process follow is refused);
// - owner, group and mode of the replaced file stay: where this process may
//   not give a new file the old owner and group (only root may give a file
//   away), the content is written into the old file instead, as for
// - a file with several hard links, which keeps its inode, so every name
//   sees the new content.
// A file that may not be written (no write permission bit at all, or not
// writable by this process) and anything that is not a regular file are
// refused with ERROR_ACCESS_DENIED, target untouched.
//
// Crash safety. The new content is first written completely to a temporary
// "." + name + "." + six characters beside the target, made and removed
// under the record of temporaries in flight where a program keeps one
// (tree/temp_record.h).
// - Renamed: the finished temporary is renamed over the target; a kill at
//   any point leaves the old or the new file whole, and at worst an
//   unfinished temporary, which the record lets a later run remove.
// - Written in place: no rename can do that atomically. Before the copy
//   starts, the record notes that the temporary holds the complete content
//   of the target and where the copy starts from, and it is removed only
//   after the copy. A kill during the copy leaves the target mixed but the
//   complete new content beside it, which the next process that opens the
//   record copies in, followed by what the BBS appended since.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "os2base/files.h"

namespace os2::detail {

class temp_beside {
 public:
  temp_beside() = default;
  ~temp_beside();
  temp_beside(const temp_beside&) = delete;
  temp_beside& operator=(const temp_beside&) = delete;

  // Starts the replacement of `target` (a Linux path; links are followed).
  // `mode_if_new` is the mode a target that does not exist yet gets (0: the
  // usual one for a new file). false with the file error (and errno) set
  // when the target may not be replaced or the temporary cannot be made.
  bool create(const std::string& target, durability how = durability::synced,
              mode_t mode_if_new = 0);
  // Starts a replacement that writes nothing into what stands at `target`:
  // no link there is followed and no file written in place; the finished
  // temporary is renamed over the name itself with the owner, group and
  // mode of `like` (where this process may not give it that owner, it
  // stays its own).
  bool create_afresh(const std::string& target, durability how, const struct stat& like);
  // Starts the replacement of `target` with a file another program finished
  // (on the same file system), which becomes the temporary: a new target
  // gets its mode.
  bool adopt(const std::string& finished, const std::string& target,
             durability how = durability::synced);
  int fd() const { return fd_; }
  // The file that is really replaced: `target` with its links followed.
  const std::string& target() const { return target_; }
  // Makes finish() replace the target only while `guard` finds it as it
  // was read (see change_guard.h). The guard must outlive finish().
  void guard_with(class change_guard* guard) { guard_ = guard; }
  // Puts the finished content in the target's place. On any failure the
  // target is left as it was (see above for several hard links).
  bool finish();
  // After finish() with a guard: the target was written by another program
  // since it was read. finish() then left it as that program left it
  // (false), or replaced it (true); what that program appended to the
  // replaced file meanwhile is the guard's late_tail().
  bool changed_meanwhile() const { return changed_; }
  // After finish(): written in place, the target was held open for writing
  // by another program all the while it was waited for, and left as it is.
  bool held_open() const { return in_use_; }
  // Removes the temporary file.
  void drop();

 private:
  bool rename_into_place();
  bool finish_afresh();
  // The rename itself; with a guard, one that finds a file another program
  // put in place after the guard's check, and then undoes itself.
  bool put_in_place(const file_identity& written);
  bool plain_rename();
  bool changed_in_between();
  bool copy_into_place();

  int fd_ = -1;
  durability how_ = durability::synced;
  mode_t mode_if_new_ = 0;
  std::string target_;
  std::string temp_;
  class change_guard* guard_ = nullptr;
  bool changed_ = false;
  bool in_use_ = false;
  bool in_place_only_ = false;  // the temporary lies beside the record
  bool afresh_ = false;         // create_afresh: owner and mode of like_
  uid_t like_uid_ = 0;
  gid_t like_gid_ = 0;
};

// For tests: when set, called with the target right before a finished
// temporary takes its place, after the last check, to act there as another
// program might.
extern std::function<void(const std::string&)> before_replacement_hook;
// For tests: when set, called with the temporary's path right after the
// names were exchanged, while the put-aside file lies under it.
extern std::function<void(const std::string&)> after_exchange_hook;

// The length of the random suffix of a temporary's name.
constexpr std::size_t twin_suffix_length = 6;

// "." + name + "." + suffix beside the Linux path `target`: the name of
// every temporary made for the replacement of `target`.
std::string twin_path(const std::string& target, std::string_view suffix);

// Whether the bare `name` has the form of a temporary made for the
// replacement of the file named `target_name` beside it (letter case
// ignored). A name proves nothing about who made the file.
bool has_twin_name(std::string_view name, std::string_view target_name);

// The last file a chain of symbolic links starting at `path` leads to (the
// path itself when it is no link, also when it does not exist). false with
// the file error set for a loop or an unreadable link.
bool follow_links(const std::string& path, std::string& final_path);

}  // namespace os2::detail
