#include "run_lock_file.h"

#include <cstdio>
#include <cstdlib>

#include "os2base/console.h"
#include "os2base/files.h"
#include "os2base/run_lock.h"
#include "os2base/temp_record.h"
#include "znd_ad.h"

namespace {
os2::run_lock& the_lock() {
  static os2::run_lock lock;
  return lock;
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
  const std::string path = lock_path_for(tmp);
  const std::string record = temp_record_path_for(tmp);
  // The record of the temporaries in flight belongs to the holder of the
  // lock; opening it puts right what a killed run left.
  const bool locked = the_lock().acquire(path);
  if (locked && os2::open_temp_record(record)) return;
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
}
