// Prf* calls on profile files of our own text format.
#include "os2base/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "file_io.h"
#include "name_cache.h"
#include "os2base/drives.h"
#include "profile_edit.h"
#include "profile_format.h"
#include "twin_removal.h"

namespace os2 {

namespace {

// What a file looked like when it was last read, to notice changes made by
// other handles' writes in other processes.
struct file_signature {
  bool exists = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  std::int64_t mtime_ns = 0;
  bool operator==(const file_signature&) const = default;
};

// One per Linux path: every handle on the same file shares it, so a write
// through one handle is seen at once through the others.
struct profile_file {
  std::string dir;   // Linux directory
  std::string name;  // as the caller wrote it; matched ignoring case
  std::string path;  // dir + the name's spelling on disk, set by locate()
  bool loaded = false;
  file_signature seen;
  detail::profile_entries entries;
};

std::mutex profile_mutex;
std::map<std::string, std::shared_ptr<profile_file>> files_by_path;
std::map<HINI, std::shared_ptr<profile_file>> open_handles;
HINI next_handle = 1;
std::string last_error_text;
profile_fault last_fault;

void fail(const std::string& text) { last_error_text = text; }

// A failure that a sysop can mend in the file itself.
void fail_on_file(const std::string& text, const std::string& path, int line = 0) {
  fail(text);
  last_fault = {path, line};
}

// Every call starts without a fault, so the one a caller asks for is its own.
void start_call() { last_fault = {}; }

file_signature signature_of(const struct stat& st) {
  file_signature s;
  s.exists = true;
  s.dev = st.st_dev;
  s.ino = st.st_ino;
  s.size = st.st_size;
  s.mtime_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return s;
}

// Finds the file's spelling on disk now; another program may have made it
// since the handle was opened.
void locate(profile_file& file) {
  auto found = detail::find_entry(file.dir, file.name);
  file.path = detail::join_linux_path(file.dir, found ? *found : file.name);
}

std::shared_ptr<profile_file> file_for_path(const std::string& path) {
  std::string dir, name;
  detail::split_linux_path(path, dir, name);
  auto& slot = files_by_path[dir + "/" + detail::fold_case(name)];
  if (!slot) {
    slot = std::make_shared<profile_file>();
    slot->dir = dir;
    slot->name = name;
  }
  locate(*slot);
  return slot;
}

// Brings the shared copy up to date with the disk. false when the file
// exists but cannot be read or parsed.
bool refresh(profile_file& file) {
  locate(file);
  struct stat st;
  if (stat(file.path.c_str(), &st) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) {
      fail_on_file("cannot read profile " + file.path + ": " + std::strerror(errno), file.path);
      return false;
    }
    file.entries = {};
    file.seen = {};
    file.loaded = true;
    return true;
  }
  file_signature now = signature_of(st);
  if (file.loaded && now == file.seen) return true;
  int fd = detail::open_regular(file.path, O_RDONLY);
  std::string text;
  bool read_ok = fd >= 0 && fstat(fd, &st) == 0 && detail::read_all(fd, text);
  int err = errno;
  if (fd >= 0) close(fd);
  if (!read_ok) {
    fail_on_file("cannot read profile " + file.path + ": " + std::strerror(err), file.path);
    return false;
  }
  detail::profile_entries parsed;
  std::string why;
  int line = 0;
  if (!detail::parse_profile(text, parsed, why, line)) {
    fail_on_file("profile " + file.path + " cannot be parsed, " + why, file.path, line);
    file.loaded = false;
    return false;
  }
  file.entries = std::move(parsed);
  file.seen = signature_of(st);
  file.loaded = true;
  return true;
}

bool make_parent_dirs(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    std::string dir = path.substr(0, slash);
    if (mkdir(dir.c_str(), 0777) == 0) detail::note_created(dir);
    else if (errno != EEXIST) return false;
  }
  return true;
}

// The handle's file, or null for an unknown handle.
std::shared_ptr<profile_file> file_of(HINI hini) {
  if (hini == HINI_USERPROFILE) return file_for_path(user_profile_path());
  auto it = open_handles.find(hini);
  return it == open_handles.end() ? nullptr : it->second;
}

// Locks the file on disk, re-reads it, applies `change` to its text and
// replaces the file, so that what other processes wrote meanwhile is kept,
// and so are the sysop's comments.
bool write_change(profile_file& file, bool create_dirs, const detail::profile_change& change) {
  locate(file);
  if (create_dirs && !make_parent_dirs(file.path)) {
    fail_on_file("cannot create the directory of profile " + file.path + ": " + std::strerror(errno),
                 file.path);
    return false;
  }
  int fd = -1;
  struct stat held;
  // The lock lives on the file's inode, which every replace changes: after
  // waiting, make sure the path still names the file that is locked.
  for (;;) {
    // Never waiting in open: a FIFO in the profile's place is refused.
    fd = open(file.path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat opened;
    if (fd >= 0 && (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))) {
      close(fd);
      fd = -1;
      errno = EACCES;
    }
    if (fd < 0) {
      fail_on_file("cannot open profile " + file.path + ": " + std::strerror(errno), file.path);
      return false;
    }
    detail::note_created(file.path);
    int rc;
    do {
      rc = flock(fd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    struct stat now;
    if (rc == 0 && fstat(fd, &held) == 0 && stat(file.path.c_str(), &now) == 0 &&
        now.st_dev == held.st_dev && now.st_ino == held.st_ino) {
      break;
    }
    close(fd);
    if (rc != 0) {
      fail_on_file("cannot lock profile " + file.path + ": " + std::strerror(errno), file.path);
      return false;
    }
  }
  // Only the holder of the lock writes a twin, so any twin there now was
  // left by a writer that was killed.
  detail::remove_twins_of(file.path);
  std::string text;
  std::vector<detail::profile_line> lines;
  std::string why;
  int line = 0;
  bool ok = detail::read_all(fd, text);
  if (!ok) {
    fail_on_file("cannot read profile " + file.path + ": " + std::strerror(errno), file.path);
  } else if (!detail::scan_profile(text, lines, why, line)) {
    fail_on_file("profile " + file.path + " cannot be parsed, " + why + "; it is left as it is",
                 file.path, line);
    ok = false;
  }
  if (ok) {
    std::string updated = detail::edited_profile(text, lines, change);
    if (updated != text) {
      // The replacement refuses a write-protected file (no write bit at all).
      detail::temp_beside out;
      ok = out.create(file.path) &&
           detail::write_all(out.fd(), updated.data(), updated.size()) && out.finish();
      if (!ok)
        fail_on_file("cannot write profile " + file.path + ": " + std::strerror(errno), file.path);
    }
    if (ok) {
      struct stat st;
      detail::parse_profile(updated, file.entries, why);
      file.loaded = stat(file.path.c_str(), &st) == 0;
      if (file.loaded) file.seen = signature_of(st);
    }
  }
  close(fd);  // only now, so that waiting writers find the new file
  return ok;
}

bool write_to(HINI hini, const detail::profile_change& change) {
  auto file = file_of(hini);
  if (!file) {
    fail("invalid profile handle");
    return false;
  }
  return write_change(*file, hini == HINI_USERPROFILE, change);
}

// Names each followed by a NUL, and one more NUL at the end.
std::string name_list(const detail::profile_entries& entries, PCSZ app) {
  std::string list;
  if (app == nullptr) {
    for (const auto& a : entries.apps) list += a.first + '\0';
  } else if (const auto* keys = entries.find_app(app)) {
    for (const auto& k : *keys) list += k.first + '\0';
  }
  list += '\0';
  return list;
}

// The stored bytes (or the name list the OS/2 calls give for a null app or
// key). false when absent.
bool query_value(HINI hini, PCSZ app, PCSZ key, std::string& value) {
  auto file = file_of(hini);
  if (!file) {
    fail("invalid profile handle");
    return false;
  }
  if (!refresh(*file)) return false;
  if (app == nullptr || key == nullptr) {
    if (app != nullptr && file->entries.find_app(app) == nullptr) return false;
    value = name_list(file->entries, app);
    return true;
  }
  const std::string* found = file->entries.find(app, key);
  if (found == nullptr) return false;
  value = *found;
  return true;
}

}  // namespace

std::string user_profile_path() {
  const char* explicit_path = std::getenv("USER_INI");
  if (explicit_path != nullptr && *explicit_path != '\0') return explicit_path;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && *config == '/') return std::string(config) + "/zarno/user.ini";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr && *home != '\0' ? home : "") + "/.config/zarno/user.ini";
}

std::string last_profile_error() {
  std::lock_guard<std::mutex> hold(profile_mutex);
  return last_error_text;
}

profile_fault last_profile_fault() {
  std::lock_guard<std::mutex> hold(profile_mutex);
  return last_fault;
}

}  // namespace os2

HINI PrfOpenProfile(HAB, PCSZ filename) {
  if (filename == nullptr || *filename == '\0') return 0;
  std::string path = os2::to_linux(filename);
  std::lock_guard<std::mutex> hold(os2::profile_mutex);
  os2::start_call();
  if (path.empty()) {
    os2::fail(std::string("profile ") + filename + " is on a drive that is not mapped");
    return 0;
  }
  auto file = os2::file_for_path(path);
  if (!os2::refresh(*file)) return 0;
  HINI handle = os2::next_handle++;
  os2::open_handles[handle] = file;
  return handle;
}

BOOL PrfCloseProfile(HINI hini) {
  std::lock_guard<std::mutex> hold(os2::profile_mutex);
  if (hini == HINI_USERPROFILE) return TRUE;
  return os2::open_handles.erase(hini) != 0 ? TRUE : FALSE;
}

BOOL PrfQueryProfileData(HINI hini, PCSZ app, PCSZ key, PVOID buffer, ULONG* size) {
  std::lock_guard<std::mutex> hold(os2::profile_mutex);
  os2::start_call();
  if (size == nullptr) return FALSE;
  std::string value;
  if (!os2::query_value(hini, app, key, value)) return FALSE;
  ULONG n = value.size() < *size ? static_cast<ULONG>(value.size()) : *size;
  if (n > 0 && buffer == nullptr) return FALSE;
  if (n > 0) std::memcpy(buffer, value.data(), n);
  *size = n;
  return TRUE;
}

BOOL PrfQueryProfileSize(HINI hini, PCSZ app, PCSZ key, ULONG* size) {
  std::lock_guard<std::mutex> hold(os2::profile_mutex);
  os2::start_call();
  if (size == nullptr) return FALSE;
  std::string value;
  if (!os2::query_value(hini, app, key, value)) return FALSE;
  *size = static_cast<ULONG>(value.size());
  return TRUE;
}

ULONG PrfQueryProfileString(HINI hini, PCSZ app, PCSZ key, PCSZ default_text,
                            PVOID buffer, ULONG max_len) {
  if (buffer == nullptr || max_len == 0) return 0;
  char* out = static_cast<char*>(buffer);
  std::string value;
  {
    std::lock_guard<std::mutex> hold(os2::profile_mutex);
    os2::start_call();
    if (!os2::query_value(hini, app, key, value)) {
      if (default_text == nullptr) {
        out[0] = '\0';
        return 0;
      }
      value = std::string(default_text) + '\0';
    }
  }
  ULONG n = value.size() < max_len ? static_cast<ULONG>(value.size()) : max_len;
  std::memcpy(out, value.data(), n);
  // Always hand back a terminated string, cut short if it must be.
  if (n == 0 || out[n - 1] != '\0') {
    if (n < max_len) out[n++] = '\0';
    else out[n - 1] = '\0';
  }
  return n;
}

BOOL PrfWriteProfileData(HINI hini, PCSZ app, PCSZ key, const void* data, ULONG size) {
  std::lock_guard<std::mutex> hold(os2::profile_mutex);
  os2::start_call();
  if (app == nullptr || *app == '\0' || (key != nullptr && *key == '\0')) return FALSE;
  using change_kind = os2::detail::profile_change::kind;
  os2::detail::profile_change change;
  change.app = app;
  if (key == nullptr) {
    change.what = change_kind::erase_app;
  } else {
    change.key = key;
    if (data == nullptr) {
      change.what = change_kind::erase_key;
    } else {
      change.what = change_kind::set_key;
      change.value.assign(static_cast<const char*>(data), size);
    }
  }
  return os2::write_to(hini, change) ? TRUE : FALSE;
}

BOOL PrfWriteProfileString(HINI hini, PCSZ app, PCSZ key, PCSZ text) {
  if (text == nullptr) return PrfWriteProfileData(hini, app, key, nullptr, 0);
  return PrfWriteProfileData(hini, app, key, text, static_cast<ULONG>(std::strlen(text) + 1));
}
