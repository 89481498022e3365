#include "run_lock_file.h"

#include <cstdio>
#include <cstdlib>

#include "os2base/console.h"
#include "os2base/run_lock.h"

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

std::string lock_path_for(std::string_view tmp) {
  std::string path(tmp);
  if (path.empty() || path.back() != '/') path += '/';
  return path + "zarno.lck";
}

void lock_run() {
  const char* tmp = std::getenv("TMP");
  if (tmp == nullptr) fail("Zarno-Error: Environmentvariable TMP not set\n\n");
  const std::string path = lock_path_for(tmp);
  if (!the_lock().acquire(path)) {
    fail("Zarno: Can't get lockfile (" + path + ").\n" +
         "Another process of Zarno running or\n" + "last process didn't remove lockfile\n\n");
  }
}

void unlock_run() { the_lock().release(); }

bool lock_held() { return the_lock().held(); }
