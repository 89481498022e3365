// Putting right what a record of temporaries names: see
// temp_record_cleanup.h. Each temporary is checked by its identity first:
// uploaders choose names, so a file that is no longer the one recorded is
// left alone.
#include "temp_record_cleanup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "in_place_copy.h"
#include "late_writers.h"
#include "name_cache.h"
#include "temp_record.h"
#include "tree/tree_delete.h"

namespace os2::detail {

namespace {

// What the BBS appended to the target since the copy of the complete
// content `in` started goes to the end of that content, which is then
// recorded anew and copied in as a whole. false when it cannot be.
bool take_in_appended(int in, const twin& t) {
  if (!t.started) return true;  // recorded before lengths were: as it is
  struct stat content;
  if (fstat(in, &content) != 0 || static_cast<std::uint64_t>(content.st_size) < t.start.new_size) {
    return false;
  }
  // Longer: a process killed while it put this right had taken lines in
  // already, still in the target, which it had not touched yet.
  if (static_cast<std::uint64_t>(content.st_size) > t.start.new_size) {
    if (ftruncate(in, static_cast<off_t>(t.start.new_size)) != 0) return false;
    content.st_size = static_cast<off_t>(t.start.new_size);
  }
  const int look = open(t.target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (look < 0) return false;
  // Writers that have the target open are let finish first.
  wait_for_writers_to_close(look);
  struct stat now;
  bool ok = fstat(look, &now) == 0;
  const std::uint64_t size = ok ? static_cast<std::uint64_t>(now.st_size) : 0;
  const std::uint64_t from = ok ? appended_from(look, in, t.start, size) : 0;
  std::string appended;
  if (ok && size > from) {
    appended.resize(static_cast<std::size_t>(size - from));
    ok = pread(look, appended.data(), appended.size(), static_cast<off_t>(from)) ==
         static_cast<ssize_t>(appended.size());
  }
  close(look);
  if (!ok || appended.empty()) return ok;
  return pwrite(in, appended.data(), appended.size(), content.st_size) ==
             static_cast<ssize_t>(appended.size()) &&
         fsync(in) == 0;
}

// Complete content into its target, which must still be the file it was
// being copied into; when every name of that file is gone, the content
// becomes the file. false when the copy failed.
bool copy_in(const std::string& path, const twin& t) {
  struct stat dest;
  if (stat(t.target.c_str(), &dest) != 0) {
    if (errno != ENOENT || rename(path.c_str(), t.target.c_str()) != 0) return false;
    note_removed(path);
    note_created(t.target);
    return true;
  }
  if (dest.st_dev == t.target_device && dest.st_ino == t.target_inode) {
    const int in = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return false;
    twin now = t;
    copy_outcome outcome = copy_outcome::untouched;
    // The BBS may append again while we start: its line is taken in anew.
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (!take_in_appended(in, now)) break;
      outcome = copy_content(in, t.target, durability::synced, [&](const in_place_start& start) {
        now.started = true;
        now.start = start;
        return record_complete(path, in, t.target, start);
      });
      if (outcome != copy_outcome::written_meanwhile) break;
    }
    close(in);
    if (outcome != copy_outcome::done) return false;
  }
  // Copied in, or the file was replaced as a whole since: not needed.
  if (unlink(path.c_str()) == 0) note_removed(path);
  return true;
}

// Puts right one temporary a record names, if what stands at its path is
// still that temporary (anything else there is left alone). false only
// when complete content could not be copied in.
bool put_right(const std::string& path, const twin& t) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return true;  // renamed into place or removed
  const bool is_dir = S_ISDIR(st.st_mode);
  if (t.kind == twin_kind::directory ? !is_dir : !S_ISREG(st.st_mode)) return true;
  bool gone = false;
  if (!t.made) {
    // Killed between planning and recording it: nothing was written into
    // it yet, so only an empty one can be ours.
    if (st.st_uid != geteuid()) return true;
    gone = is_dir ? rmdir(path.c_str()) == 0 : st.st_size == 0 && unlink(path.c_str()) == 0;
  } else if (st.st_dev == t.device && st.st_ino == t.inode) {
    if (t.kind == twin_kind::complete) return copy_in(path, t);
    gone = is_dir ? purge_tree(path) == purge_result::deleted : unlink(path.c_str()) == 0;
  } else if (t.kind == twin_kind::file && t.target_inode != 0 && st.st_dev == t.target_device &&
             st.st_ino == t.target_inode) {
    // The old file the exchange put aside.
    gone = unlink(path.c_str()) == 0;
  }
  if (gone) note_removed(path);
  return true;
}

}  // namespace

void put_right_all(std::map<std::string, twin>& in_flight) {
  for (const twin_kind kind : {twin_kind::complete, twin_kind::file, twin_kind::directory}) {
    for (auto it = in_flight.begin(); it != in_flight.end();) {
      if (it->second.kind == kind && put_right(it->first, it->second)) {
        it = in_flight.erase(it);
      } else {
        ++it;
      }
    }
  }
}

}  // namespace os2::detail
