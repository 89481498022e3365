// A directory of a tree that others own, opened once and held while a run
// works there.
//
// Holding walks the DOS path from the drive's root (or from a directory
// already held above it), opening each component with O_NOFOLLOW and
// O_DIRECTORY; a symbolic link on the way is followed only under the link
// rule (a link this process or root made, or one whose owner also owns
// what it points to), and what the open reached must be what the rule
// looked at. While the directory is held, every call of this layer on a
// path at or below it (opening, status, listing, renaming, deleting,
// copying, creating, the name lookups) goes on from the held descriptor,
// so a name above it that its owner swaps afterwards changes nothing.
// Its name lookups use one listing of it, let go with it.
#pragma once
#include <cstdint>
#include <string_view>

#include "tree/steering_users.h"

namespace os2 {

class held_directory {
 public:
  held_directory() = default;
  // hold(dos_dir).
  explicit held_directory(std::string_view dos_dir) { hold(dos_dir); }
  ~held_directory() { let_go(); }
  held_directory(const held_directory&) = delete;
  held_directory& operator=(const held_directory&) = delete;
  // The hold goes with the object.
  held_directory(held_directory&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  held_directory& operator=(held_directory&& other) noexcept {
    if (this != &other) {
      let_go();
      id_ = other.id_;
      other.id_ = 0;
    }
    return *this;
  }

  // Lets go of what was held and holds `dos_dir`. false, holding nothing,
  // when it is not there, is no directory, or a link on the way may not
  // be followed: the path then resolves by name as before, and leads
  // nowhere through such a link.
  bool hold(std::string_view dos_dir);
  void let_go();
  bool held() const { return id_ != 0; }

  // Who besides root may change where its path led when it was held: who
  // may replace a directory on the way, the directory's own entry
  // included, as the directories opened then were (steering_users.h).
  // Judged only in a process run as root; nothing when not held.
  user_set steerers() const;
  // A directory the run works in for itself (TMP, the work directory):
  // worked with the run's own identity whoever's place is worked
  // meanwhile (fs_identity.h), while it is held.
  void work_as_the_run_itself();

 private:
  std::uint64_t id_ = 0;
};

}  // namespace os2
