/*
 * Cuts a path at one index, so directory_part followed by file_name_of gives the whole path again.
 */
#include "path_names.h"

bool is_path_separator(char c) { return c == '\\' || c == '/'; }

std::size_t file_name_start(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator != std::string_view::npos) return separator + 1;
  // Reached only without a separator: "D:LIST.BBS" gives 2, so the drive stays with the directory
  // part.
  if (path.size() >= 2 && path[1] == ':') return 2;
  return 0;
}

std::string_view file_name_of(std::string_view path) { return path.substr(file_name_start(path)); }

std::string_view directory_part(std::string_view path) { return path.substr(0, file_name_start(path)); }

bool ends_in_separator(std::string_view path) {
  return !path.empty() && is_path_separator(path.back());
}
