// The drive the system booted from. OS/2 always had one, with CONFIG.SYS
// at its root, and the installer writes its SET TMP= line there; Linux
// boots from no such drive, and its root is no place for the installer's
// files. So the boot drive is a directory of the sysop's own unless the
// sysop maps it.
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "os2base/drives.h"
#include "os2base/files.h"
#include "own_drive.h"

namespace os2 {
namespace {

constexpr char default_boot_letter = 'B';

// $XDG_CONFIG_HOME/zarno/boot, else ~/.config/zarno/boot; "" when neither
// names a directory.
std::string own_boot_directory() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && *config == '/') return std::string(config) + "/zarno/boot";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') return std::string(home) + "/.config/zarno/boot";
  return "";
}

// Every missing directory of the path, for the sysop alone.
bool make_directories(const std::string& path) {
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at < path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

char boot_drive() {
  const char* setting = std::getenv("ZARNO_BOOT_DRIVE");
  const char letter = setting != nullptr && std::isalpha(static_cast<unsigned char>(setting[0]))
                          ? static_cast<char>(std::toupper(static_cast<unsigned char>(setting[0])))
                          : default_boot_letter;
  detail::map_own_drive(0, "");  // an earlier call's, made for other settings
  const char* mapped = std::getenv((std::string("ZARNO_DRIVE_") + letter).c_str());
  if (letter == 'C' || (mapped != nullptr && *mapped != '\0')) return letter;
  const std::string directory = own_boot_directory();
  if (directory.empty() || !make_directories(directory)) return letter;
  detail::map_own_drive(letter, directory);
  const std::string config_sys = std::string(1, letter) + ":\\config.sys";
  if (!query_file_info(config_sys).exists) write_file(config_sys, "");
  return letter;
}

}  // namespace os2
