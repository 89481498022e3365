// Whether two paths lead to one file. Two settings that name one file by
// different paths would have the run write one over the other, whether
// the file exists yet or not.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace os2 {

// Where a DOS-form path leads: the device and inode of what it reaches, a
// link followed where the link rule lets this layer follow it (drives.h,
// to_linux). A path that does not exist (yet) is the deepest entry it
// reaches plus the names still to be made, upper-cased. known == false
// when the path reaches nothing (an unmapped drive, a link not followed).
struct file_place {
  bool known = false;
  std::uint64_t device = 0, inode = 0;
  std::vector<std::string> rest;
  bool operator==(const file_place&) const = default;
};

file_place place_of(std::string_view dos_path);

// Whether two places are one file or directory: both known and equal, so
// two paths that do not exist yet are one when they part nowhere but in
// letter case.
inline bool same_place(const file_place& a, const file_place& b) { return a.known && a == b; }

inline bool same_place(std::string_view dos_a, std::string_view dos_b) {
  return same_place(place_of(dos_a), place_of(dos_b));
}

// Where the final name of what a DOS-form path leads to lies: the
// directory that holds it (a link followed to its target's directory), or
// for a path that does not exist (yet), the place of the directory it
// would be made in. A file with other names (hard links) may be met in any
// directory. So a file whose home is not a directory is none of that
// directory's files, and that directory's names need not be looked
// through to tell.
struct file_home {
  file_place dir;
  bool other_names = false;
};

file_home home_of(std::string_view dos_path);

}  // namespace os2
