/*
 * Converts the options to and from a fixed record and handles the carriage returns of its disk
 * form. One table drives the front of the record in both directions, so writer and reader agree
 * there; the board flags and the last three fields use fixed offsets. Toggles are not symmetric:
 * saving takes them from current, loading puts them into override_set and turns override_in_force
 * on. Loading must undo the text form before the record is applied, as extra bytes would shift the
 * offsets.
 */
#include "settings_file.h"

#include <cstdint>

namespace {

// Offsets of the fields that lie in the record's first 104 bytes, in order.
struct layout {
  // An entry of head sets one of the two members: a null plain means that toggle_index picks the
  // value.
  std::int32_t shell_options::*plain = nullptr;
  int toggle_index = -1;
};

// The record's fields from offset 4 to 100; toggles stand in as indexes.
const layout head[] = {
    {&shell_options::news_days},        {&shell_options::full_list},
    {nullptr, t_verbose},               {&shell_options::special_list},
    {&shell_options::news_list},        {&shell_options::reset_counters},
    {nullptr, t_kill_missing},          {nullptr, t_adoption_off},
    {nullptr, t_picture_info},          {nullptr, t_check_description},
    {nullptr, t_get_description},       {&shell_options::ignore_last_run},
    {&shell_options::rescan_pictures},  {&shell_options::no_picture_comments},
    {nullptr, t_extended_sort},         {&shell_options::top_statistic},
    {&shell_options::use_range},        {&shell_options::alternative_list},
    {&shell_options::use_selection},    {nullptr, t_virus_check},
    {nullptr, t_kill_infected},         {&shell_options::tracked_start},
    {&shell_options::tracked_end},      {&shell_options::start_board},
    {&shell_options::end_board},
};
// The version and the 25 entries of head fill 4 + 25 * 4 = 104 bytes. Another entry in head would
// run into the board flags, which end at 104 + 4 * 1000 = 4104.
constexpr std::size_t selected_offset = 104;
constexpr std::size_t ignore_delay_offset = 4104;
constexpr std::size_t overwrite_comment_offset = 4108;
constexpr std::size_t archive_test_offset = 4112;

// Stores the low byte first whatever the host's byte order: 30 becomes 1E 00 00 00. The offset
// must leave four bytes inside the record.
void put32(std::string& record, std::size_t offset, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::int32_t get32(const std::string& record, std::size_t offset) {
  std::uint32_t v = 0;
  // Without the unsigned char cast a byte such as 0xFF could be sign-extended and overwrite the
  // higher bytes.
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(record[offset + i])) << (8 * i);
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::string settings_record(const shell_options& o) {
  std::string record(settings_record_size, '\0');
  put32(record, 0, 1);
  std::size_t offset = 4;
  for (const layout& field : head) {
    put32(record, offset, field.plain ? o.*field.plain : o.current[field.toggle_index]);
    offset += 4;
  }
  for (std::size_t i = 0; i < max_boards; ++i) put32(record, selected_offset + 4 * i, o.selected[i]);
  put32(record, ignore_delay_offset, o.ignore_delay);
  put32(record, overwrite_comment_offset, o.overwrite_comment);
  put32(record, archive_test_offset, o.current[t_archive_test]);
  return record;
}

settings_load apply_settings_record(const std::string& record, shell_options& o) {
  // Both refusals come before the first assignment, which keeps the options whole. A longer record
  // is accepted and its extra bytes are ignored.
  if (record.size() < settings_record_size) return settings_load::too_short;
  if (get32(record, 0) <= 0) return settings_load::old_version;
  std::size_t offset = 4;
  for (const layout& field : head) {
    std::int32_t value = get32(record, offset);
    if (field.plain) o.*field.plain = value;
    else o.override_set[field.toggle_index] = value;
    offset += 4;
  }
  for (std::size_t i = 0; i < max_boards; ++i) o.selected[i] = get32(record, selected_offset + 4 * i);
  o.ignore_delay = get32(record, ignore_delay_offset);
  o.overwrite_comment = get32(record, overwrite_comment_offset);
  o.override_set[t_archive_test] = get32(record, archive_test_offset);
  o.override_in_force = 1;
  return settings_load::applied;
}

std::string to_text_form(const std::string& record) {
  std::string out;
  out.reserve(record.size() + 16);
  for (char c : record) {
    // The pair 0D 0A inside a record becomes 0D 0D 0A, so reading back can drop one 0D and still
    // return the pair.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string from_text_form(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t end = bytes.size();
  // Only a single 0x1A at the very end is dropped; elsewhere it is data.
  if (end > 0 && bytes[end - 1] == '\x1A') --end;
  for (std::size_t i = 0; i < end; ++i) {
    if (bytes[i] == '\r' && i + 1 < end && bytes[i + 1] == '\n') continue;
    out += bytes[i];
  }
  return out;
}
