// The ten most downloaded files of the run and the screen page made of them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

struct top_entry {
  std::int32_t downloads = 0;  // 0 marks an empty row
  std::string name;            // whole, as files.bbs and the lists show it
  std::string description;     // first description line, at most 30 characters
};

// Ordered by downloads, most first; filled rows come first.
using top_table = std::array<top_entry, 10>;

// Places one entry: above the rows with the same or a smaller counter, the
// tenth row falling out. Entries with a counter of 0 or less never enter.
// Only the description's first line (up to `separator`) is kept.
void top_insert(top_table& table, const std::string& name, std::int32_t downloads,
                const std::string& description, char separator);

// The TOPDOWN page: ANSI colours, one line per filled row, the pause code.
// Names shorter than 21 characters are padded to the counter's column, a
// longer one pushes the rest of its line to the right. Line ends are "\n".
std::string top_page_text(const top_table& table, const std::string& box_name,
                          const std::string& run_start_text);
