/*
 * Mounts a size-limited tmpfs over a directory for the lifetime of the object, and can fill it or
 * remount it read-only. Both operations, and the unmount, depend on mounted_, which only a
 * successful mount sets.
 */
#include "small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace zt {

small_disk::small_disk(std::string linux_dir, unsigned kilobytes) : dir_(std::move(linux_dir)) {
  const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
  if (mount("zarno_test", dir_.c_str(), "tmpfs", 0, options.c_str()) == 0) {
    mounted_ = true;
  } else {
    failure_ = "cannot mount a tmpfs on " + dir_ + ": " + std::strerror(errno);
  }
}

small_disk::~small_disk() {
  // Detaching lets the unmount succeed even while something still has a file open there.
  if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
}

bool small_disk::fill() {
  if (!mounted_) return false;
  const int fd = open((dir_ + "/.diskfill").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::vector<char> block(4096, 'f');
  bool full = false;
  // The bound stops the loop after 2^20 blocks of 4096 bytes, 4 GiB; only ENOSPC counts as full.
  for (int i = 0; i < 1 << 20; ++i) {
    if (write(fd, block.data(), block.size()) < 0) {
      full = errno == ENOSPC;
      break;
    }
  }
  // The last page may have taken part of a block: fill it byte by byte.
  while (full && write(fd, block.data(), 1) == 1) {
  }
  close(fd);
  return full;
}

bool small_disk::make_read_only() {
  return mounted_ &&
         mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace zt
