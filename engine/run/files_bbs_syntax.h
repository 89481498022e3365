// The line grammar of files.bbs, shared by the readers and their tests.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class line_kind { empty, skipped, continuation, file };

// Which of the four kinds `line` is. `path_reader`: the extra-directory
// reader, which also skips lines with '*' in the first or second place.
line_kind classify_line(std::string_view line, bool path_reader);

// The text a continuation line adds: from its second character, or its
// third when the second is '>' or `multistart` (never a NUL setting).
std::string_view continuation_text(std::string_view line, char multistart);

struct file_line {
  std::string name;  // a..z upper-cased
  std::int32_t downloads = 0;
  std::string description;
};

// Splits a file line into name, download counter and description. A NUL
// bracket setting matches nothing.
file_line parse_file_line(std::string_view line, char bracket_left, char bracket_right);

// Cuts `description` before its first "[ Resinfo" together with a '>' and
// one separating character in front of it (for -N).
void cut_resinfo(std::string& description);

// True for a name that may be joined to an area's path: not empty, not "."
// or "..", and without '\', '/', ':' or control characters.
bool is_plain_file_name(std::string_view name);
