// A directory under $TMPDIR (or /tmp), or under the folder given, made
// fresh for one test and removed with everything in it when the object
// goes. path() is empty when it could not be made.
#pragma once
#include <string>
#include <string_view>

namespace zt {

class temp_dir {
 public:
  temp_dir();
  explicit temp_dir(std::string_view base);
  ~temp_dir();
  temp_dir(const temp_dir&) = delete;
  temp_dir& operator=(const temp_dir&) = delete;

  // Linux path without trailing '/'.
  const std::string& path() const { return path_; }
  // path() + "/" + relative.
  std::string operator/(std::string_view relative) const;

 private:
  std::string path_;
};

// Writes `bytes` to the Linux path exactly, creating parent directories.
// false on any failure.
bool write_bytes(const std::string& linux_path, std::string_view bytes);
// The whole file, or "" when it cannot be read; `ok` tells them apart.
std::string read_bytes(const std::string& linux_path, bool* ok = nullptr);
bool file_exists(const std::string& linux_path);
// Creates the directory and its parents.
bool make_dirs(const std::string& linux_path);
// Sets the last-write time of a file (seconds since 1970).
bool set_mtime(const std::string& linux_path, long long seconds);

}  // namespace zt
