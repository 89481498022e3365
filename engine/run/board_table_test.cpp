/*
 * Checks the decoding of single area records and the loading of a whole area file. The record
 * helper builds the raw bytes from named fields and board_of decodes them again, so the field
 * tests compare plain values. The read_boards tests write such bytes to a file, point sysfile_path
 * at it and look at engine().boards.
 */
#include "board_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "area_test_support.h"

namespace {

struct record_fields {
  std::string name;
  std::int16_t number = 0;
  std::string path;
  std::string listpath;
  std::uint8_t level = 0;
  std::uint32_t flags = 0;
};

// A record exactly as the BBS stores it; texts may fill their field.
std::string record(const record_fields& f) {
  std::string bytes(area_record_size, '\0');
  // Cut to the field width and not terminated: a name of 70 characters fills its field with no
  // zero byte after it, the case the full-field test relies on.
  std::memcpy(&bytes[0], f.name.data(), std::min<std::size_t>(f.name.size(), 70));
  // The number is stored low byte first, so -2 becomes FE FF.
  bytes[70] = static_cast<char>(f.number & 0xFF);
  bytes[71] = static_cast<char>((f.number >> 8) & 0xFF);
  for (std::size_t i = 72; i < 112; ++i) bytes[i] = 'x';  // ignored bytes
  std::memcpy(&bytes[112], f.path.data(), std::min<std::size_t>(f.path.size(), 40));
  std::memcpy(&bytes[152], f.listpath.data(), std::min<std::size_t>(f.listpath.size(), 53));
  bytes[205] = static_cast<char>(f.level);
  for (int i = 0; i < 4; ++i) bytes[206 + i] = static_cast<char>(f.flags >> (8 * i));
  return bytes;
}

board_entry board_of(const record_fields& f, const std::string& sysdir) {
  // The local string keeps the bytes alive while board_from_record reads them through the pointer.
  const std::string bytes = record(f);
  return board_from_record(reinterpret_cast<const unsigned char*>(bytes.data()), sysdir);
}

// The negative number and the top bit of the flags would show a lost sign or a byte dropped in
// decoding.
TEST(board_from_record, reads_every_field) {
  const board_entry board =
      board_of({"Games", -2, "C:\\FILES\\", "C:\\L\\G.BBS", 0x40, 0x80000001u}, "");
  EXPECT_EQ(board.name, "Games");
  EXPECT_EQ(board.number, -2);
  EXPECT_EQ(board.path, "C:\\FILES\\");
  EXPECT_EQ(board.listpath, "C:\\L\\G.BBS");
  EXPECT_EQ(board.level, 0x40);
  EXPECT_EQ(board.flags, 0x80000001u);
}

// The cases cover a relative path, a relative listpath, both kinds of leading slash, and an empty
// sysdir, which leaves relative paths untouched. An empty listpath must come back empty even
// though sysdir is set.
TEST(board_from_record, prefixes_relative_paths_with_sysdir) {
  const struct {
    std::string path, listpath, sysdir, want_path, want_listpath;
  } cases[] = {
      {"FILES\\GAMES\\", "C:\\LISTS\\GAMES.BBS", "D:\\BBS", "D:\\BBS\\FILES\\GAMES\\",
       "C:\\LISTS\\GAMES.BBS"},
      {"C:\\FILES\\", "LISTS\\G.BBS", "D:\\BBS", "C:\\FILES\\", "D:\\BBS\\LISTS\\G.BBS"},
      {"\\FILES\\", "", "D:\\BBS", "\\FILES\\", ""},
      {"/FILES/", "", "D:\\BBS", "/FILES/", ""},
      {"FILES\\", "G.BBS", "", "FILES\\", "G.BBS"},
  };
  for (const auto& c : cases) {
    const board_entry board = board_of({"A", 1, c.path, c.listpath, 0, 0}, c.sysdir);
    EXPECT_EQ(board.path, c.want_path) << c.path;
    EXPECT_EQ(board.listpath, c.want_listpath) << c.listpath;
  }
}

// All three texts fill their fields to the last byte, so reading one byte too many would bring in
// the neighbouring field. The prefixed paths end up longer than 40 and 53 characters and must not
// be cut.
TEST(board_from_record, keeps_full_fields_and_long_prefixed_paths_whole) {
  const std::string name(70, 'N');
  const std::string path(40, 'P');
  const std::string listpath(53, 'L');
  const board_entry board = board_of({name, 1, path, listpath, 0, 0}, "D:\\A\\VERY\\LONG\\SYSDIR");
  EXPECT_EQ(board.name, name);
  EXPECT_EQ(board.path, "D:\\A\\VERY\\LONG\\SYSDIR\\" + path);
  EXPECT_EQ(board.listpath, "D:\\A\\VERY\\LONG\\SYSDIR\\" + listpath);
}

class read_boards_test : public area_test {};

// Of 1003 whole records the first 1000, "Area 0" to "Area 999", are kept. The 100 bytes after them
// are less than a record.
TEST_F(read_boards_test, stops_at_the_table_size_and_ignores_a_short_tail) {
  std::string bytes;
  for (int i = 0; i < 1003; ++i) {
    bytes += record({"Area " + std::to_string(i), static_cast<std::int16_t>(i), "F\\", "", 0, 0});
  }
  bytes += std::string(100, 'z');
  write("SYSFILE.DAT", bytes);
  engine().settings.sysfile_path = dos_path("SYSFILE.DAT");
  read_boards();
  ASSERT_EQ(engine().boards.size(), board_table_size);
  EXPECT_EQ(engine().boards.back().name, "Area 999");
}

TEST_F(read_boards_test, an_empty_file_gives_no_areas) {
  // 639 bytes is one short of a record, so the file exists and opens but holds no area.
  write("SYSFILE.DAT", std::string(639, 'x'));
  engine().settings.sysfile_path = dos_path("SYSFILE.DAT");
  read_boards();
  EXPECT_TRUE(engine().boards.empty());
}

TEST_F(read_boards_test, a_missing_file_ends_the_run) {
  engine().settings.sysfile_path = dos_path("NONE.DAT");
  // EXPECT_EXIT runs the call in a child process, so ending the run does not end the test program,
  // and it matches the message on stderr.
  EXPECT_EXIT(read_boards(), ::testing::ExitedWithCode(5), "Can't open");
}

}  // namespace
