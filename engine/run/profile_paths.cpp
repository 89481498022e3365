/*
 * Takes apart, joins and judges DOS-style paths purely as text, without touching the disk. Apart
 * from the joining functions, which leave '/' as it is, the rules look for '\' alone, so a path
 * goes through backslashed first. names_drive_root has to be asked before
 * without_trailing_backslash, which turns "\" into an empty string.
 */
#include "profile_paths.h"

#include <vector>

#include "path_names.h"

std::string backslashed(std::string_view path) {
  std::string result(path);
  for (char& c : result)
    if (c == '/') c = '\\';
  return result;
}

std::string without_trailing_backslash(std::string_view path) {
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  return std::string(path);
}

std::string join_dos(std::string_view dir, std::string_view name) {
  std::string result(dir);
  if (!ends_in_separator(result)) result += '\\';
  result += name;
  return result;
}

static bool has_drive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

std::string split_tmpdir(std::string_view tmpdir, char start_drive, std::string_view start_dir,
                         char& drive) {
  if (has_drive(tmpdir)) {
    drive = tmpdir[0];
    return std::string(tmpdir.substr(2));
  }
  drive = start_drive;
  // The emptiness test comes first because an empty view has no character 0 to read.
  if (!tmpdir.empty() && tmpdir[0] == '\\') return std::string(tmpdir);
  return join_dos(start_dir, tmpdir);
}

std::string absolute_bad_dest(std::string_view bad_dest, char start_drive,
                              std::string_view start_dir) {
  if (has_drive(bad_dest)) return std::string(bad_dest);
  std::string drive = std::string(1, start_drive) + ":";
  if (!bad_dest.empty() && bad_dest[0] == '\\') return drive + std::string(bad_dest);
  return drive + join_dos(start_dir, bad_dest);
}

bool names_drive_root(std::string_view path) {
  // "D:" alone is not a root here: it has two characters, while "D:\" has the three required.
  return path == "\\" || (path.size() == 3 && has_drive(path) && path[2] == '\\');
}

std::string drive_of_root(std::string_view root, char start_drive) {
  return std::string(1, has_drive(root) ? root[0] : start_drive) + ":";
}

// Counts how deep the parts lead: "\WORK\.." goes 0, 1, 0 and is a root. A ".." at depth 0 stays
// there, so "\..\WORK" ends at 1 and is not.
bool is_root_directory(std::string_view absolute_path) {
  std::string_view rest = has_drive(absolute_path) ? absolute_path.substr(2) : absolute_path;
  int depth = 0;
  while (!rest.empty()) {
    std::size_t end = rest.find('\\');
    std::string_view part = rest.substr(0, end);
    if (part == "..") {
      if (depth > 0) --depth;
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    // After the last part, end + 1 would wrap to 0, remove nothing and keep the loop running
    // forever.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return depth == 0;
}

std::string archive_path(std::string_view dir, std::string_view name) {
  return join_dos(dir, name);
}
