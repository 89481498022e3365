/*
 * Finds a help library by name on a case-sensitive file system and parses its text into numbered
 * panels. The search yields a path, which the caller hands to the reader. The reader goes line by
 * line with one piece of state, the panel being filled, and drops text while there is none.
 */
#include "help_file.h"
#include <dirent.h>
#include <strings.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>
#include "os2base/modules.h"

namespace zpm {
namespace {

std::string in_dir(const std::string& dir, const std::string& name) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = readdir(d)) {
    if (name == e->d_name) {
      found = e->d_name;
      break;
    }
    // The first match that ignores case is a fallback; the scan goes on, and an exact match
    // replaces it.
    if (found.empty() && strcasecmp(name.c_str(), e->d_name) == 0) found = e->d_name;
  }
  closedir(d);
  if (found.empty()) return {};
  return (dir.empty() ? std::string() : dir + (dir.back() == '/' ? "" : "/")) + found;
}

}  // namespace

std::string find_help_library(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return {};
  std::vector<std::string> dirs{os2::program_directory(), ""};
  if (const char* help = std::getenv("HELP")) {
    std::stringstream s(help);
    for (std::string d; std::getline(s, d, ':');)
      if (!d.empty()) dirs.push_back(d);
  }
  for (auto& d : dirs)
    if (std::string p = in_dir(d, name); !p.empty()) return p;
  return {};
}

bool read_help_library(const std::string& path, help_library& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out = help_library{};
  help_panel* current = nullptr;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("#", 0) == 0) continue;
    if (line.rfind(":title ", 0) == 0) {
      out.title = line.substr(7);
    } else if (line.rfind(":panel ", 0) == 0) {
      char* end = nullptr;
      unsigned long id = std::strtoul(line.c_str() + 7, &end, 10);
      // strtoul gives 0 when there are no digits, and a number must fit a USHORT. The lines of a
      // refused panel are skipped.
      if (id == 0 || id > 0xFFFF) {
        current = nullptr;
        continue;
      }
      current = &out.panels[static_cast<USHORT>(id)];
      current->title = *end == ' ' ? std::string(end + 1) : std::string();
    } else if (current) {
      current->text += line + "\n";
    }
  }
  return !out.panels.empty();
}

}  // namespace zpm
