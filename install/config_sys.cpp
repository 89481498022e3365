#include "config_sys.h"

#include <cstdio>

#include "install_values.h"
#include "os2base/drives.h"
#include "os2base/files.h"

int boot_drive() { return os2::boot_drive() - 'A' + 1; }

config_sys_names config_sys_paths(int drive) {
  const char letter = static_cast<char>('a' + drive - 1);
  const std::string root = std::string(1, letter) + ":\\";
  return {root + "config.sys", root + "config.znd", root + "config.old"};
}

int compare_nocase(const char* text, const char* pattern, int count) {
  if (count <= 0) return 0;
  auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : static_cast<unsigned char>(c);
  };
  while (count > 0) {
    if (*pattern == '\0' || lower(*text) != lower(*pattern)) break;
    ++text;
    ++pattern;
    --count;
  }
  if (count == 0) return 0;
  return lower(*text) - lower(*pattern);
}

std::string config_with_tmp(const std::string& config_sys, const std::string& temporary_directory) {
  std::string out;
  std::size_t at = 0;
  // Whole lines are compared, however long: only a line that begins with
  // SET TMP= is dropped, never a piece from the middle of one.
  while (at < config_sys.size()) {
    std::size_t end = config_sys.find('\n', at);
    std::string line = config_sys.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? config_sys.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (compare_nocase(line.c_str(), "SET TMP=", 8) == 0) continue;
    out += line + "\r\n";
  }
  return out + "SET TMP=" + temporary_directory + "\r\n";
}

namespace {

void show_install_error(int kind, const std::string& path) {
  const char* format =
      kind == 1 ? chosen("Error opening %s for reading !!\nAborting Installation !!",
                         "Kann %s nicht zum Lesen \x94" "ffnen !!\nInstallation wird abgebrochen !!")
                : chosen("Can't create %s !!\nAborting Installation !!",
                         "Kann %s nicht erstellen !!\nInstallation wird abgebrochen !!");
  std::string text(format);
  text.replace(text.find("%s"), 2, path);
  WinMessageBox(HWND_DESKTOP, 0, text.c_str(), "Error", 0, MB_OK | MB_WARNING);
}

}  // namespace

config_update update_config_sys(const std::string& temporary_directory, bool swap) {
  const config_sys_names names = config_sys_paths(boot_drive());
  std::string config;
  if (!os2::read_file(names.system, config, os2::share::deny_write)) {
    show_install_error(1, names.system);
    return config_update::cannot_read;
  }
  if (!os2::write_file(names.new_copy, config_with_tmp(config, temporary_directory))) {
    show_install_error(2, names.new_copy);
    return config_update::cannot_create;
  }
  if (swap) {
    // Each copy replaces its target whole, so CONFIG.SYS is never half
    // written; it is replaced only once its backup exists, and the new copy
    // goes only once it has become CONFIG.SYS.
    if (os2::copy_file(names.system, names.backup) && os2::copy_file(names.new_copy, names.system))
      os2::delete_file(names.new_copy);
  }
  return config_update::done;
}
