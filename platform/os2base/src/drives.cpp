// Drive letters and DOS-form paths on the Linux tree.
#include "os2base/drives.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include "dos_parts.h"
#include "own_drive.h"
#include "path_resolution.h"

namespace os2 {

namespace {

// Guards the four variables below it. It is not recursive and both drive_root and current_drive
// take it, so callers in this file fetch those values before they lock it themselves.
std::mutex drive_mutex;
char current_letter = 'C';
// Current directories of drives other than C:, whose current directory is
// the process's own so that child processes inherit it.
std::map<char, std::string> drive_dirs;
// The one drive this process maps itself (see own_drive.h).
char own_letter = 0;
std::string own_root;

// The cast matters where char is signed: toupper is undefined for negative values other than EOF,
// which bytes above 127 would give.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool is_sep(char c) { return c == '\\' || c == '/'; }

// Empty components vanish, so "\A\\B/" gives A and B. A leading separator leaves no trace either,
// so the caller must test for it first.
std::vector<std::string> split_components(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (is_sep(c)) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// "." and ".." as DOS takes them: ".." never climbs above the drive root.
void append_normalised(std::vector<std::string>& into, const std::vector<std::string>& parts) {
  for (const auto& p : parts) {
    if (p == ".") continue;
    if (p == "..") {
      if (!into.empty()) into.pop_back();
      continue;
    }
    into.push_back(p);
  }
}

std::string process_cwd() {
  std::vector<char> buf(4096);
  // ERANGE means the buffer was too small, so it doubles and tries again. Other failures, such as
  // a current directory that has been removed, fall back to the root.
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE) return "/";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

// Path below `root` as "\A\B", or "" when `linux_path` lies outside it.
std::string below_root(const std::string& root, const std::string& linux_path) {
  // The root "/" needs its own case, because the general test below would look for a second slash
  // right after it.
  if (root == "/") {
    std::string rest = linux_path;
    for (char& c : rest) if (c == '/') c = '\\';
    return rest.empty() ? "\\" : rest;
  }
  if (linux_path == root) return "\\";
  // The character after the root must be a slash, otherwise "/srv/cat" would count as lying below
  // "/srv/c".
  if (linux_path.compare(0, root.size(), root) == 0 && linux_path.size() > root.size() &&
      linux_path[root.size()] == '/') {
    std::string rest = linux_path.substr(root.size());
    for (char& c : rest) if (c == '/') c = '\\';
    return rest;
  }
  return "";
}

std::string strip_trailing_slashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Expects an upper-case letter. C: is worked out afresh from the process's directory and reads as
// "\" when that lies outside its root; another drive starts at "\" until set_current_dir stores
// something for it.
std::string dir_of_drive(char letter) {
  if (letter == 'C') {
    std::string in_c = below_root(drive_root('C'), process_cwd());
    return in_c.empty() ? "\\" : strip_trailing_slashes(in_c);
  }
  std::lock_guard<std::mutex> hold(drive_mutex);
  auto it = drive_dirs.find(letter);
  return it == drive_dirs.end() ? "\\" : it->second;
}

}  // namespace

// The environment variable wins, then "/" for C:, then the drive set by map_own_drive. An empty
// result means the letter is not mapped, which callers use as their test.
std::string drive_root(char letter) {
  letter = upper(letter);
  if (letter < 'A' || letter > 'Z') return "";
  std::string var = "ZARNO_DRIVE_";
  var += letter;
  const char* value = std::getenv(var.c_str());
  if (value != nullptr && *value != '\0') {
    return strip_trailing_slashes(value);
  }
  if (letter == 'C') return "/";
  std::lock_guard<std::mutex> hold(drive_mutex);
  return letter == own_letter ? own_root : "";
}

namespace detail {

void map_own_drive(char letter, std::string linux_root) {
  std::lock_guard<std::mutex> hold(drive_mutex);
  own_letter = upper(letter);
  own_root = strip_trailing_slashes(std::move(linux_root));
}

}  // namespace detail

namespace detail {

// When the drive is unmapped this returns false with the letter set and the parts empty.
bool split_dos_path(std::string_view dos_path, dos_parts& out) {
  char letter = current_drive();
  if (dos_path.size() >= 2 && dos_path[1] == ':' &&
      std::isalpha(static_cast<unsigned char>(dos_path[0]))) {
    letter = upper(dos_path[0]);
    dos_path.remove_prefix(2);
  }
  out.drive = letter;
  out.root = drive_root(letter);
  out.parts.clear();
  if (out.root.empty()) return false;
  // Without a leading separator the path starts from that drive's own directory, even after a
  // letter: with D: at "\A", "D:X\..\Y" gives A and Y.
  if (dos_path.empty() || !is_sep(dos_path[0])) {
    append_normalised(out.parts, split_components(dir_of_drive(letter)));
  }
  append_normalised(out.parts, split_components(dos_path));
  return true;
}

}  // namespace detail

std::string to_linux(std::string_view dos_path) { return detail::locate(dos_path).by_name; }

// Roots may nest, so the longest one that holds the path wins. With C: at "/" and D: at "/srv/d",
// "/srv/d/x" matches both and becomes "D:\x". The result is empty when no drive holds the path.
std::string to_dos(std::string_view linux_path) {
  std::string path(linux_path);
  if (path.empty() || path[0] != '/') path = process_cwd() + "/" + path;
  path = strip_trailing_slashes(path);
  char best = 0;
  std::size_t best_len = 0;
  std::string best_rest;
  for (char l = 'A'; l <= 'Z'; ++l) {
    std::string root = drive_root(l);
    if (root.empty()) continue;
    std::string rest = below_root(root, path);
    if (rest.empty()) continue;
    // The strict comparison leaves the earlier letter in place when two drives share a root.
    if (best == 0 || root.size() > best_len) {
      best = l;
      best_len = root.size();
      best_rest = rest;
    }
  }
  if (best == 0) return "";
  return std::string(1, best) + ":" + best_rest;
}

namespace {
bool has_drive_letter(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

std::string_view tmp_value() {
  const char* tmp = std::getenv("TMP");
  return tmp == nullptr ? std::string_view() : std::string_view(tmp);
}
}  // namespace

// TMP may hold a DOS path with a letter or a Linux path; a relative Linux path is taken from the
// process's directory. Empty when TMP is unset or empty.
std::string tmp_linux_dir() {
  const std::string_view value = tmp_value();
  if (value.empty()) return "";
  if (has_drive_letter(value)) return to_linux(value);
  const std::string path(value);
  return strip_trailing_slashes(path[0] == '/' ? path : process_cwd() + "/" + path);
}

// A value that already has a drive letter is returned unchanged, without checking that the drive
// is mapped.
std::string tmp_dos_dir() {
  const std::string_view value = tmp_value();
  if (has_drive_letter(value)) return std::string(value);
  const std::string linux_dir = tmp_linux_dir();
  return linux_dir.empty() ? "" : to_dos(linux_dir);
}

char current_drive() {
  std::lock_guard<std::mutex> hold(drive_mutex);
  return current_letter;
}

std::string current_dir() { return dir_of_drive(current_drive()); }

// Refuses an unmapped letter and keeps the old one. The process's own directory does not move.
bool set_current_drive(char letter) {
  letter = upper(letter);
  if (drive_root(letter).empty()) return false;
  std::lock_guard<std::mutex> hold(drive_mutex);
  current_letter = letter;
  return true;
}

// Sets the directory of the drive named, without making that drive current. For C: this is a chdir
// and so affects the whole process; for other drives only the stored text changes.
bool set_current_dir(std::string_view dos_dir) {
  char letter = current_drive();
  if (dos_dir.size() >= 2 && dos_dir[1] == ':' &&
      std::isalpha(static_cast<unsigned char>(dos_dir[0]))) {
    letter = upper(dos_dir[0]);
  }
  std::string linux_dir = to_linux(dos_dir);
  struct stat st;
  if (linux_dir.empty() || stat(linux_dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return false;
  }
  if (letter == 'C') return chdir(linux_dir.c_str()) == 0;
  // Stored relative to the drive's root, the form dir_of_drive hands back. A directory outside
  // that root is refused and the old entry stays.
  std::string below = below_root(drive_root(letter), linux_dir);
  if (below.empty()) return false;
  std::lock_guard<std::mutex> hold(drive_mutex);
  drive_dirs[letter] = below;
  return true;
}

}  // namespace os2
