#include "run_lock_file.h"

#include <cstdio>
#include <cstdlib>

#include "console_util.h"
#include "os2base/console.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/run_lock.h"
#include "path_names.h"
#include "tree/dir_writers.h"
#include "tree/dirs_above.h"
#include "tree/temp_record.h"
#include "znd_ad.h"

namespace {
os2::run_lock& the_lock() {
  static os2::run_lock lock;
  return lock;
}

// The paths of the lock file and the record while the lock is held.
// A file the run holds, by its DOS path, and the length of its name there.
struct held_file {
  std::string path;
  std::size_t name_size = 0;
};

held_file held_file_at(const std::string& dos_path) {
  return {dos_path, file_name_of(dos_path).size()};
}

struct held_paths {
  held_file lock, record;
};
held_paths& the_paths() {
  static held_paths paths;
  return paths;
}

[[noreturn]] void fail(const std::string& text) {
  os2::console_write(HF_STDERR, text);
  std::fflush(stdout);
  std::exit(5);
}
}  // namespace

namespace {
std::string in_tmp(std::string_view tmp, const char* name) {
  std::string path(tmp);
  if (path.empty() || path.back() != '/') path += '/';
  return path + name;
}
}  // namespace

std::string lock_path_for(std::string_view tmp) { return in_tmp(tmp, "zarno.lck"); }

std::string temp_record_path_for(std::string_view tmp) { return in_tmp(tmp, "zarno.tmp"); }

void lock_run() {
  const char* tmp = std::getenv("TMP");
  // An empty TMP names no directory: the lock would land in the root.
  if (tmp == nullptr || *tmp == '\0') fail("Zarno-Error: Environmentvariable TMP not set\n\n");
  // Whoever may write into TMP may hold the lock (or put its own file in
  // its place) and keep every run from starting.
  // So may a single other user, and change the record of temporaries
  // there, which says what the next run removes.
  const os2::other_writers others = os2::who_else_may_write(os2::tmp_linux_dir());
  if (others != os2::other_writers::none) {
    if (others == os2::other_writers::every_user) sharedlock_msg(tmp);
    else otherlock_msg(tmp);
    std::fflush(stdout);
    std::exit(5);
  }
  // The lock and the record are reached through a drive like every file
  // of the run, so a TMP outside every drive can hold neither.
  const std::string dos_tmp = os2::tmp_dos_dir();
  if (dos_tmp.empty()) {
    fail("Zarno-Error: TMP (" + std::string(tmp) +
         ") lies on no drive: set a ZARNO_DRIVE_X to a directory that holds it\n\n");
  }
  // Nor may another user put a directory of its own in TMP's place: the
  // record of temporaries there says what the next run deletes.
  const std::string above = os2::first_dir_above_others_may_change(os2::tmp_linux_dir());
  if (!above.empty()) {
    opentmp_msg(tmp, "TMP", above.c_str());
    std::fflush(stdout);
    std::exit(5);
  }
  const std::string path = lock_path_for(tmp);
  const std::string record = temp_record_path_for(tmp);
  const std::string dos_path = lock_path_for(dos_tmp);
  const std::string dos_record = temp_record_path_for(dos_tmp);
  // The record of the temporaries in flight belongs to the holder of the
  // lock; opening it puts right what a killed run left.
  const bool locked = the_lock().acquire(dos_path);
  if (locked && os2::open_temp_record(dos_record)) {
    the_paths() = {held_file_at(dos_path), held_file_at(dos_record)};
    return;
  }
  const std::string cannot = "Zarno: Can't get lockfile (" + (locked ? record : path) + ").\n";
  const APIRET why = os2::last_file_error();
  if (!locked && why == ERROR_SHARING_VIOLATION) {
    fail(cannot + "Another process of Zarno running or\n" +
         "last process didn't remove lockfile\n\n");
  }
  // Not another run: a missing TMP directory, a link or FIFO in the lock
  // file's place, a read-only disk. The sysop is told which.
  os2::console_write(HF_STDERR, cannot);
  reason_msg(why);
  fail("\n");
}

void unlock_run() {
  os2::close_temp_record();
  the_lock().release();
  the_paths() = {};
}

namespace {
// Only a name that is the lock's or the record's but for letter case can be
// either of them: no other name costs a look at the disk.
bool is_held_file(const std::string& dos_dir, const std::string& name, const held_file& held) {
  // Asked of every file of every area: the length first, then the letters
  // in place, without a copy of either name.
  if (name.empty() || name.size() != held.name_size) return false;
  const std::string_view held_name = std::string_view(held.path).substr(held.path.size() - held.name_size);
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (upcase_char(name[i]) != upcase_char(held_name[i])) return false;
  }
  return os2::same_file(dos_dir + name, held.path);
}
}  // namespace

bool is_run_own_file(const std::string& dos_dir, const std::string& name) {
  const held_paths& own = the_paths();
  if (own.lock.path.empty()) return false;
  return is_held_file(dos_dir, name, own.lock) || is_held_file(dos_dir, name, own.record) ||
         os2::is_temp_in_flight(dos_dir, name);
}
