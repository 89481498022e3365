/*
 * Checks the path rules mostly through tables of inputs and expected results. Start drive and
 * directory are passed in as plain values, so no result depends on where the test runs. The loops
 * print the input path on failure, which identifies the row.
 */
#include "profile_paths.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkDirectory, SplitIntoDriveAndDirectory) {
  struct row { const char* tmpdir; char start_drive; const char* start_dir; const char* dir; char drive; } rows[] = {
      {"D:\\WORK", 'C', "\\ZN", "\\WORK", 'D'},
      {"WORK", 'E', "\\ZN", "\\ZN\\WORK", 'E'},
      {"\\WORK", 'E', "\\ZN", "\\WORK", 'E'},
      {"WORK", 'C', "\\", "\\WORK", 'C'},  // no doubled separator at the root
  };
  for (const auto& r : rows) {
    // No row expects '?', so a call that failed to set the drive would be caught below.
    char drive = '?';
    EXPECT_EQ(split_tmpdir(r.tmpdir, r.start_drive, r.start_dir, drive), r.dir) << r.tmpdir;
    EXPECT_EQ(drive, r.drive) << r.tmpdir;
  }
}

TEST(BadDirectory, MadeAbsolute) {
  struct row { const char* bad; const char* start_dir; const char* result; } rows[] = {
      {"D:\\BAD", "\\ZN", "D:\\BAD"},
      {"\\BAD", "\\ZN", "E:\\BAD"},
      {"BAD", "\\ZN", "E:\\ZN\\BAD"},
      {"BAD", "\\", "E:\\BAD"},
  };
  // The start drive is E in every row, so the "D:\BAD" row shows that a drive in the value wins
  // over it.
  for (const auto& r : rows) EXPECT_EQ(absolute_bad_dest(r.bad, 'E', r.start_dir), r.result) << r.bad;
}

TEST(BadDirectory, RootOfADriveKeepsItsDrive) {
  // The match is exact text: two backslashes are not taken for a root. The drive column is read
  // only where root is true, hence the empty strings elsewhere.
  struct row { const char* bad; bool root; const char* drive; } rows[] = {
      {"D:\\", true, "D:"}, {"\\", true, "E:"}, {"D:", false, ""},
      {"D:\\BAD", false, ""}, {"\\\\", false, ""}, {"", false, ""},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(names_drive_root(r.bad), r.root) << r.bad;
    if (r.root) {
      EXPECT_EQ(drive_of_root(r.bad, 'E'), r.drive) << r.bad;
    }
  }
}

TEST(PathText, SlashesAndTrailingBackslash) {
  EXPECT_EQ(backslashed("D:/a/b/"), "D:\\a\\b\\");
  EXPECT_EQ(without_trailing_backslash("D:\\WORK\\"), "D:\\WORK");
  EXPECT_EQ(without_trailing_backslash("D:\\WORK\\\\"), "D:\\WORK\\");  // only one
  // The root loses its only character, which is why settle_tmpdir and settle_bad_dest test for a
  // root before stripping.
  EXPECT_EQ(without_trailing_backslash("\\"), "");
}

TEST(RootDirectory, RecognisedInEveryForm) {
  // An empty path and "C:" count as roots because no part raises the depth. "D:\A\..\.." goes 1,
  // 0, 0, the second ".." having nothing left to leave.
  struct row { const char* path; bool root; } rows[] = {
      {"", true},          {"\\", true},          {"C:", true},         {"C:\\", true},
      {"\\.", true},       {"\\WORK\\..", true},  {"D:\\A\\..\\..", true}, {"\\WORK", false},
      {"D:\\WORK", false}, {"\\..\\WORK", false}, {"\\A\\.\\", false},
  };
  for (const auto& r : rows) EXPECT_EQ(is_root_directory(r.path), r.root) << r.path;
}

TEST(ArchivePath, OneSeparatorBetween) {
  EXPECT_EQ(archive_path("D:\\BACK", "FULL.ZIP"), "D:\\BACK\\FULL.ZIP");
  EXPECT_EQ(archive_path("D:\\BACK\\", "FULL.ZIP"), "D:\\BACK\\FULL.ZIP");
  // A trailing '/' also counts as a separator, and the slashes already there are kept, not
  // converted.
  EXPECT_EQ(archive_path("D:/BACK/", "FULL.ZIP"), "D:/BACK/FULL.ZIP");
}

}  // namespace
