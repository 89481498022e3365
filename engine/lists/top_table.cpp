/*
 * Ranks files by download counter in a fixed-size table and renders that table as an ANSI screen.
 * Insertion finds the row by linear search and shifts the rest down, which keeps filled rows in
 * front of empty ones. The page text is then built in table order without sorting. The caller owns
 * the table; nothing is remembered here between calls.
 */
#include "top_table.h"

#include <cstdio>

#include "version_info.h"

namespace {

constexpr std::size_t description_limit = 30;
constexpr std::size_t name_column_width = 21;
const std::string esc = "\x1b";

}  // namespace

void top_insert(top_table& table, const std::string& name, std::int32_t downloads,
                const std::string& description, char separator) {
  if (downloads <= 0) return;
  // The strict comparison stops at the first equal counter: with 9 and 5 stored, a new 5 takes row
  // 1 and the older 5 moves to row 2.
  std::size_t row = 0;
  while (row < table.size() && table[row].downloads > downloads) ++row;
  if (row == table.size()) return;
  // Works from the bottom up, so no row is overwritten before it has been moved on.
  for (std::size_t below = table.size() - 1; below > row; --below) {
    table[below] = std::move(table[below - 1]);
  }
  const std::string first_line = description.substr(0, description.find(separator));
  table[row] = {downloads, name, first_line.substr(0, description_limit)};
}

std::string top_page_text(const top_table& table, const std::string& box_name,
                          const std::string& run_start_text) {
  std::string page = "\f\n";
  page += esc + "[0;1;33m" + esc + "[2J";
  page += "TOP DOWNLOAD STATISTIC for " + esc + "[35m";
  page += box_name + "\n";
  page += esc + "[33m" + "Generated on " + esc + "[35m" + run_start_text + " " + esc + "[33m";
  page += std::string("by Zarno (for ") + version_info::edition + ") V " + version_info::version +
          "\n\n";
  page += esc + "[36m" + "Filename            Downloads     Description\n";
  page += std::string(69, '-') + "\n" + esc + "[37m";
  for (const top_entry& row : table) {
    if (row.downloads <= 0) continue;
    std::string line = row.name;
    // Guarded because resize would cut a longer name.
    if (line.size() < name_column_width) line.resize(name_column_width, ' ');
    char counter[32];
    std::snprintf(counter, sizeof counter, "  %3d        ", int(row.downloads));
    page += line + counter + row.description + "\n";
  }
  page += "\n\n" + esc + "[0m" + "Press [ENTER] to continue..." + "\x01" + esc + "[0m" + esc +
          "[255D";
  return page;
}
