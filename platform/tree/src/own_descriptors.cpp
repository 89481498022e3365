/*
 * Walks /proc/self/fd and matches each open descriptor against the wanted device and inode by
 * fstat.
 */
#include "own_descriptors.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>

namespace os2::detail {

void for_each_own_descriptor(dev_t device, ino_t inode, const std::function<void(int)>& each) {
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return;
  while (const dirent* e = readdir(fds)) {
    char* end = nullptr;
    const long fd = std::strtol(e->d_name, &end, 10);
    // "." and ".." do not parse as numbers; the descriptor that reads the listing is left out too.
    if (end == e->d_name || *end != '\0' || fd == dirfd(fds)) continue;
    struct stat st;
    if (fstat(static_cast<int>(fd), &st) == 0 && st.st_dev == device && st.st_ino == inode) {
      each(static_cast<int>(fd));
    }
  }
  closedir(fds);
}

}  // namespace os2::detail
