// A directory the engine works in, opened once and held. Copies into it,
// the tools started in it and its purge all go through the handle, so that
// a name changed afterwards anywhere on its path changes nothing.
#pragma once
#include <string>

namespace os2 {

class held_work_dir {
 public:
  held_work_dir() = default;
  ~held_work_dir();
  held_work_dir(const held_work_dir&) = delete;
  held_work_dir& operator=(const held_work_dir&) = delete;

  // Opens the Linux directory `linux_dir`: its real path is taken once,
  // then every component is opened from the root without following a link.
  // false, holding nothing, when it is missing or no directory.
  bool open(const std::string& linux_dir);
  void close();
  bool is_open() const { return fd_ >= 0; }

  // The descriptor, for run_options::work_dir_handle and the copies made
  // into it; -1 when none is held.
  int handle() const { return fd_; }

  // The real path it had when opened: for messages, never to reach it.
  const std::string& opened_path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace os2
