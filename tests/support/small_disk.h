// A tiny tmpfs mounted over a directory of a test's tree, to see what the
// programs do when a disk is full or read-only. Mounting needs root with
// the right to mount; a test that cannot have it skips.
#pragma once
#include <string>

namespace zt {

class small_disk {
 public:
  // Mounts a tmpfs of `kilobytes` over the existing directory `linux_dir`,
  // hiding what it held. mounted() tells whether that worked.
  small_disk(std::string linux_dir, unsigned kilobytes);
  // Unmounts; whatever was written to the disk goes with it.
  ~small_disk();
  small_disk(const small_disk&) = delete;
  small_disk& operator=(const small_disk&) = delete;

  bool mounted() const { return mounted_; }
  // Why mounting failed, for a skip message.
  const std::string& failure() const { return failure_; }

  // Fills the disk with one file until no byte more fits. false when the
  // disk was not filled.
  bool fill();
  // Makes the disk read-only from now on. false on failure.
  bool make_read_only();

 private:
  std::string dir_;
  std::string failure_;
  bool mounted_ = false;
};

}  // namespace zt
