#include "open_by_others.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tree/fs_identity.h"

namespace os2::detail {

namespace {

bool is_number(const char* name) {
  char* end = nullptr;
  std::strtol(name, &end, 10);
  return end != name && *end == '\0';
}

// The access mode of one descriptor of another process (-1: unknown).
int access_mode(const std::string& fdinfo) {
  FILE* in = std::fopen(fdinfo.c_str(), "re");
  if (!in) return -1;
  char line[128];
  int mode = -1;
  while (std::fgets(line, sizeof line, in)) {
    unsigned long flags = 0;
    if (std::sscanf(line, "flags: %lo", &flags) == 1) {
      mode = static_cast<int>(flags & O_ACCMODE);
      break;
    }
  }
  std::fclose(in);
  return mode;
}

}  // namespace

seen_opens opens_by_others(dev_t device, ino_t inode) {
  seen_opens seen;
  // Who else writes a file is the run's own question, asked of every
  // process it may look at, whoever's place it works.
  const as_the_run_itself run_side;
  DIR* procs = opendir("/proc");
  if (!procs) return seen;
  const std::string self = std::to_string(getpid());
  const uid_t me = geteuid();
  while (const dirent* p = readdir(procs)) {
    if (!is_number(p->d_name) || self == p->d_name) continue;
    const std::string base = std::string("/proc/") + p->d_name;
    // Only root may look at the descriptors of another user's process.
    struct stat owner;
    if (me != 0 && (stat(base.c_str(), &owner) != 0 || owner.st_uid != me)) continue;
    DIR* fds = opendir((base + "/fd").c_str());
    if (!fds) continue;  // gone, or not ours to look at
    while (const dirent* f = readdir(fds)) {
      if (!is_number(f->d_name)) continue;
      struct stat st;
      if (stat((base + "/fd/" + f->d_name).c_str(), &st) != 0 || st.st_dev != device ||
          st.st_ino != inode) {
        continue;
      }
      // Unknown counts as writing: waited for rather than written over.
      if (access_mode(base + "/fdinfo/" + f->d_name) == O_RDONLY) ++seen.readers;
      else ++seen.writers;
    }
    closedir(fds);
  }
  closedir(procs);
  return seen;
}

}  // namespace os2::detail
