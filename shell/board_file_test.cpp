// SYSFILE.DAT as the shell reads it.
#include "board_file.h"

#include <gtest/gtest.h>

#include "os2base/drives.h"
#include "sysfile_records.h"
#include "temp_dir.h"

namespace {

zt::area_record area(std::string name, std::int16_t number) {
  zt::area_record a;
  a.name = std::move(name);
  a.number = number;
  return a;
}

// Names carry i and numbers i + 1, so a shifted record shows at once; the last board kept is i =
// 999, and the two after it must be gone.
TEST(board_file, RecordsGiveNumberAndNameInFileOrderUpToTheTableSize) {
  zt::temp_dir dir;
  std::vector<zt::area_record> areas;
  for (int i = 0; i < 1002; ++i) areas.push_back(area("Area " + std::to_string(i), static_cast<std::int16_t>(i + 1)));
  areas[1].name = std::string(69, 'x');  // fills the field up to its NUL
  areas[2].number = 800;
  std::string bytes;
  for (const auto& a : areas) bytes += zt::sysfile_record(a);
  ASSERT_TRUE(zt::write_bytes(dir / "SYSFILE.DAT", bytes));
  std::vector<shell_board> boards;
  // Written in upper case but asked for in lower case: where the file system tells them apart, the
  // read has to find the name regardless of case.
  ASSERT_TRUE(read_board_file(os2::to_dos(dir / "sysfile.dat"), boards));
  ASSERT_EQ(boards.size(), 1000u);
  EXPECT_EQ(boards[0].name, "Area 0");
  EXPECT_EQ(boards[0].number, 1);
  EXPECT_EQ(boards[1].name, std::string(69, 'x'));
  EXPECT_EQ(boards[2].number, 800);
  EXPECT_EQ(boards[999].name, "Area 999");
}

TEST(board_file, TrailingPieceIsNotABoardAndAMissingFileFails) {
  zt::temp_dir dir;
  // 639 bytes is one short of a record, the longest piece that must still not count as a board.
  std::string bytes = zt::sysfile_record(area("One", 1)) + zt::sysfile_record(area("Two", 2)) + std::string(639, 'z');
  ASSERT_TRUE(zt::write_bytes(dir / "SYSFILE.DAT", bytes));
  std::vector<shell_board> boards;
  ASSERT_TRUE(read_board_file(os2::to_dos(dir / "SYSFILE.DAT"), boards));
  EXPECT_EQ(boards.size(), 2u);
  EXPECT_EQ(board_numbers(boards), (std::vector<std::int16_t>{1, 2}));
  // boards still holds two entries here, so the check for empty proves that a failed read clears
  // them.
  EXPECT_FALSE(read_board_file(os2::to_dos(dir / "NONE.DAT"), boards));
  EXPECT_TRUE(boards.empty());
}

}  // namespace
