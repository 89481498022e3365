// The line grammar of files.bbs, shared by the readers, the writer and
// their tests.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "counter_brackets.h"
#include "engine_settings.h"
#include "file_entry.h"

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

// The characters the writer puts around a counter: the BRACKETS pair as
// the lists write it (written_brackets), or '[' and ']' when the reader
// would not read that pair back (a digit as the right one) or one of them
// ends a line (LF, CR, the end-of-text mark 0x1A).
counter_brackets files_bbs_brackets(const engine_settings& settings);

// Appends the file line of `entry` and its continuation lines to `text`,
// lines ending in "\n", with the counter between `brackets`: what the
// writer puts into files.bbs. An empty MULTISTART setting is written so
// that no NUL byte reaches the file and the lines read back the same.
void append_file_line(std::string& text, const file_entry& entry, counter_brackets brackets,
                      const engine_settings& settings);

// Cuts `description` before its first "[ Resinfo" together with a '>' and
// one separating character in front of it (for -N).
void cut_resinfo(std::string& description);

// True for a name that a files.bbs line holds and the reader (`path_reader`:
// the extra-directory one) takes back as that name: no blank or control
// character, and not the start of a line the reader skips.
bool line_can_hold_name(std::string_view name, bool path_reader);

// True for a name that may be joined to an area's path: not empty, not "."
// or "..", and without '\', '/', ':' or control characters.
bool is_plain_file_name(std::string_view name);
