// Replacing a file that was read, without losing what another program (the
// BBS, which takes none of our locks) wrote to it meanwhile. The replacement
// routine asks the guard just before and just after it puts the new file in
// the old one's place.
#pragma once
#include <functional>
#include <string>

#include "os2base/files.h"

namespace os2::detail {

class writer_fence;

// The identity of an open file (see os2base/files.h).
file_identity identity_of(int fd);

class change_guard {
 public:
  explicit change_guard(const file_identity& read) : read_(read) {}
  // The file was read behind `fence` (files_bbs_lease.h), which keeps the
  // BBS's writers out until the replacement is complete; `let_go_of_reads`
  // closes the caller's other descriptors of the old file.
  void fenced_by(writer_fence* fence, std::function<void()> let_go_of_reads) {
    fence_ = fence;
    let_go_of_reads_ = std::move(let_go_of_reads);
  }
  writer_fence* fence() const { return fence_; }
  // Closes every descriptor of this process on the old file (the fence's,
  // the caller's, the guard's), so that a write lease can be had on it.
  void let_go_of_reads();
  ~change_guard();
  change_guard(const change_guard&) = delete;
  change_guard& operator=(const change_guard&) = delete;

  // Just before the replacement: true when `target` (a Linux path, links
  // followed) is still the file that was read, and no writer waits behind
  // the fence to write it. Holds the old file open so
  // that after() can look at it.
  bool before(const std::string& target);
  // Whether there was a file to replace when it was read.
  bool expects_file() const { return read_.exists; }
  // Just after the replacement, with the file it put aside now named
  // `displaced`: true when that is the file before() found. Else another
  // program put its own file in place in between, and the replacement must
  // be undone.
  bool displaced_is_checked(const std::string& displaced) const;
  // The file before() found (exists false when there was none).
  file_identity checked() const { return identity_of(old_fd_); }
  // When the replacement was undone: from now on the file to look at is
  // our own new one, open as `fd`, which another program may have written
  // while it stood in place; `written` is how we left it. Takes `fd`.
  void watch_instead(int fd, const file_identity& written);
  // Just after the replacement: true when the old file was written after
  // it was read, also by a writer that had it open when it was replaced or
  // waited behind the fence to open it (the fence is lowered here).
  // What was appended to it then is kept for late_tail(). The new file is
  // never written here: a writer may have it open at an end it sought, and
  // would write over whatever was appended behind its back.
  bool after();
  // The bytes after() found appended to the old file: they belong at the
  // end of the file now in place, which the caller makes anew.
  const std::string& late_tail() const { return late_tail_; }

 private:
  file_identity read_;
  writer_fence* fence_ = nullptr;
  std::function<void()> let_go_of_reads_;
  int old_fd_ = -1;
  std::string late_tail_;
};

}  // namespace os2::detail
