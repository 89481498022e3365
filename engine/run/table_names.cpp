/*
 * Collects the table's names once, then classifies directory files against them. ASCII names need
 * only the set and the ASCII name offered before; others go through case keys to the file each
 * candidate reaches.
 */
#include "table_names.h"

#include <optional>

#include "os2base/dos_names.h"

table_names::table_names(const current_area& area) : listing_(area.listing) {
  names_.reserve(file_table_size);
  // file_count is one past the last used slot: 3 means slots 1 and 2.
  for (std::size_t slot = 1; slot < area.file_count; ++slot) add(area.file_table[slot].name);
}

void table_names::add(const std::string& name) {
  // A repeated name stops here, so by_case_key_ holds each spelling once.
  if (!names_.insert(name).second || os2::is_ascii(name)) return;
  by_case_key_[os2::dos_case_key(name)].push_back(name);
}

table_match table_names::match(const os2::dir_entry& found, const std::string& upper) {
  if (!os2::is_ascii(upper)) return match_outside_ascii(found, upper);
  // With A.TXT then a.txt, the second is a twin; last_ stays on the first for further spellings.
  if (last_ != nullptr && upper == last_upper_) {
    twin_of_ = last_->name;
    return table_match::twin;
  }
  last_upper_ = upper;
  last_ = &found;
  return names_.contains(upper) ? table_match::known : table_match::new_file;
}

table_match table_names::match_outside_ascii(const os2::dir_entry& found,
                                             const std::string& upper) {
  const auto same_key = by_case_key_.find(os2::dos_case_key(upper));
  if (same_key == by_case_key_.end()) return table_match::new_file;
  // Another file reached doesn't settle it: a later name may still reach this one.
  bool other_reached = false;
  for (const std::string& name : same_key->second) {
    std::optional<std::string> reached = listing_.name_on_disk(name);
    if (!reached) continue;
    if (*reached == found.name) return table_match::known;
    if (!other_reached) twin_of_ = std::move(*reached);
    other_reached = true;
  }
  if (other_reached) return table_match::twin;
  // Entries of its name that reach no file at all: the exact one is this
  // file's, as it was before lookups knew code page 850 letters.
  return names_.contains(upper) ? table_match::known : table_match::new_file;
}
