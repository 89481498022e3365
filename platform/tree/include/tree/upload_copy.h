// The one reading of an upload that the engine's tools work on. The upload
// is opened once, without waiting and without following a link the link
// rule refuses, checked as a regular file on its descriptor and copied into
// a file without a name in the held work directory; each tool then gets a
// fresh copy of that, so the upload's name is never opened again for them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "tree/held_work_dir.h"

namespace os2 {

class upload_copy {
 public:
  enum class taken {
    copied,       // held now
    missing,      // nothing of that name
    not_regular,  // a FIFO, a device, a directory or a link not followed
    refused,      // the kernel refused to open it for reading
    failed,       // it could not be read or the work directory not written
  };

  upload_copy() = default;
  ~upload_copy();
  upload_copy(const upload_copy&) = delete;
  upload_copy& operator=(const upload_copy&) = delete;

  // Reads the file at the DOS path `from` into `dir`; what was held before
  // is let go first.
  taken take(std::string_view from, const held_work_dir& dir);
  bool is_held() const { return fd_ >= 0; }
  void drop();

  // The upload's modification time when it was read.
  std::int64_t mtime() const { return mtime_; }

  // Writes what is held as the new file `name` of `dir`, readable by this
  // user alone, with the upload's modification time. Never through a name
  // that is there already: false then, and when nothing is held or `name`
  // is no plain name.
  bool place(const held_work_dir& dir, const std::string& name) const;

 private:
  int fd_ = -1;
  std::int64_t mtime_ = 0;
};

}  // namespace os2
