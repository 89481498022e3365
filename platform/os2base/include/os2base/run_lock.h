// The engine's lock file: one run at a time.
#pragma once
#include <string>
#include <string_view>

namespace os2 {

// Holds a file open, emptied, with an exclusive non-blocking lock, opened
// without following a symbolic link. A file left behind by a killed run
// holds no lock, so the next run takes it again.
class run_lock {
 public:
  run_lock() = default;
  ~run_lock();
  run_lock(const run_lock&) = delete;
  run_lock& operator=(const run_lock&) = delete;

  // false when the file cannot be opened or another process holds it;
  // last_file_error() (files.h) then says why: ERROR_SHARING_VIOLATION when
  // another process holds it, ERROR_PATH_NOT_FOUND when its directory is
  // missing, ERROR_NOT_REGULAR_FILE when a link, FIFO, device or directory
  // stands in its place, else the system's error.
  bool acquire(std::string_view dos_path);
  // Closes and deletes the file; harmless when nothing is held.
  void release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::string linux_path_;
};

}  // namespace os2
