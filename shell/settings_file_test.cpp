// Settings records: layout, text form on disk, and what loading applies.
#include "settings_file.h"

#include <gtest/gtest.h>

namespace {

// A decoder separate from the one under test, so that a byte-order mistake shared by put32 and
// get32 would still show.
std::int32_t at(const std::string& record, std::size_t offset) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(record[offset + i])) << (8 * i);
  return static_cast<std::int32_t>(v);
}

TEST(settings_file, RecordHoldsEveryFieldAtItsOffset) {
  shell_options o;
  o.news_days = 30;
  o.current[t_verbose] = 1;
  o.current[t_adoption_off] = 1;
  o.current[t_kill_infected] = 1;
  o.current[t_archive_test] = 1;
  o.use_selection = 1;
  o.tracked_start = 3;
  o.tracked_end = 9;
  o.start_board = 4;
  o.end_board = 8;
  o.selected[0] = 1;
  o.selected[999] = 1;
  o.ignore_delay = 1;
  o.overwrite_comment = 1;
  o.get_comment = 1;  // not in the record
  const std::string r = settings_record(o);
  ASSERT_EQ(r.size(), settings_record_size);
  // Offsets follow the order of the fields: t_adoption_off is the eighth after the version, so 4 +
  // 7 * 4 = 32, and the last board flag is at 104 + 4 * 999 = 4100. The 1 at offset 8 is
  // full_list, which is on by default.
  const std::pair<std::size_t, std::int32_t> expected[] = {
      {0, 1},  {4, 30}, {8, 1},  {12, 1}, {16, 0}, {32, 1},  {56, 0},  {76, 1},   {84, 1},
      {88, 3}, {92, 9}, {96, 4}, {100, 8}, {104, 1}, {4100, 1}, {4104, 1}, {4108, 1}, {4112, 1}};
  for (auto [offset, value] : expected) EXPECT_EQ(at(r, offset), value) << offset;
}

TEST(settings_file, TextFormPutsCarriageReturnBeforeEveryLineFeedAndUndoesIt) {
  shell_options o;
  o.news_days = 10;  // its low byte is 0x0A
  std::string record = settings_record(o);
  std::string file = to_text_form(record);
  // The 10 in news_days is the record's only 0x0A byte, so the file grows by one and the pair
  // stands at offset 4.
  EXPECT_EQ(file.size(), settings_record_size + 1);
  EXPECT_EQ(file.substr(4, 2), "\r\n");
  EXPECT_EQ(from_text_form(file), record);
  EXPECT_EQ(from_text_form(file + "\x1A"), record);  // a closing end-of-file byte goes

  // Byte pairs 0A 0D and 0D 0A inside the record come back unchanged.
  o.news_days = 0x0D0A;
  // Little-endian storage turns the numbers round: 0x0D0A lies in the record as 0A 0D, 0x0A0D as
  // 0D 0A, and 0x0D0D0A0A as 0A 0A 0D 0D.
  o.start_board = 0x0A0D;
  o.end_board = 0x0D0D0A0A;
  record = settings_record(o);
  EXPECT_EQ(from_text_form(to_text_form(record)), record);
}

TEST(settings_file, LoadFillsTheOverrideSetAndLeavesWhatTheRecordLacks) {
  shell_options saved;
  saved.current[t_kill_infected] = 1;
  saved.current[t_adoption_off] = 1;
  saved.special_list = 1;
  saved.selected[5] = 1;
  const std::string record = settings_record(saved);

  shell_options o;
  // These three have no place in the record. They are given values other than their defaults, so a
  // load that reset them would be noticed.
  o.selection_mode = 0;
  o.get_comment = 1;
  o.alternative_name = "ALT.LST";
  o.current[t_verbose] = 1;
  ASSERT_EQ(apply_settings_record(record, o), settings_load::applied);
  EXPECT_EQ(o.override_in_force, 1);
  EXPECT_EQ(o.override_set[t_kill_infected], 1);
  EXPECT_EQ(o.override_set[t_adoption_off], 1);
  // The record holds 0 for this toggle while o.current holds 1, which shows that loading keeps the
  // two sets apart.
  EXPECT_EQ(o.override_set[t_verbose], 0);
  EXPECT_EQ(o.current[t_verbose], 1);  // current values stay
  EXPECT_EQ(o.special_list, 1);
  EXPECT_EQ(o.selected[5], 1);
  EXPECT_EQ(o.selection_mode, 0);
  EXPECT_EQ(o.get_comment, 1);
  EXPECT_EQ(o.alternative_name, "ALT.LST");
}

TEST(settings_file, ShortOrOldRecordsChangeNothing) {
  shell_options saved;
  saved.special_list = 1;
  std::string record = settings_record(saved);
  shell_options o;
  // One byte short, 4115 instead of 4116, is enough for a refusal.
  EXPECT_EQ(apply_settings_record(record.substr(0, settings_record_size - 1), o), settings_load::too_short);
  for (std::int32_t version : {0, -1}) {
    std::string old = record;
    // Spells the version out as four bytes: 0 is 00 in each and -1 is FF in each, so both zero and
    // a negative version are tried.
    old[0] = static_cast<char>(version & 0xFF);
    old[1] = old[2] = old[3] = static_cast<char>(version < 0 ? 0xFF : 0);
    EXPECT_EQ(apply_settings_record(old, o), settings_load::old_version);
  }
  // Each refused record had special_list at 1, so a 0 here shows that nothing was taken from them.
  EXPECT_EQ(o.special_list, 0);
  EXPECT_EQ(o.override_in_force, 0);
  record[0] = 7;  // any positive version is taken
  EXPECT_EQ(apply_settings_record(record, o), settings_load::applied);
}

}  // namespace
