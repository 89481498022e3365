// How far a Linux path reaches on disk. The guards compare places that may
// not exist yet (a list directory the first run makes): such a place is the
// deepest directory its path reaches plus the names still to be made.
#pragma once
#include <string>
#include <vector>

namespace os2::detail {

class reached_path {
 public:
  // Follows the path as the kernel would, links and ".." included, for as
  // long as it exists; "." and ".." among the names past that point are
  // taken out by their text. Relative paths start at the current directory.
  explicit reached_path(const std::string& linux_path);
  ~reached_path();
  reached_path(const reached_path&) = delete;
  reached_path& operator=(const reached_path&) = delete;

  // The deepest directory reached (an O_PATH descriptor); -1 when not even
  // the start could be opened.
  int dir() const { return dir_; }
  // The deepest entry reached: a file the path leads on from, or dir().
  int entry() const { return file_ >= 0 ? file_ : dir_; }
  // The names below entry() that do not exist.
  const std::vector<std::string>& rest() const { return rest_; }

 private:
  // Opens the whole path at once; false (nothing held) when some part of
  // it does not exist.
  bool reach_at_once(const std::string& linux_path);

  int dir_ = -1;
  int file_ = -1;
  std::vector<std::string> rest_;
};

}  // namespace os2::detail
