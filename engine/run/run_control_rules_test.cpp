// The small rules of run control: lock path, minimum delay, LASTRUN bytes
// and the access-level names.
#include <gtest/gtest.h>

#include <cstdint>

#include "last_run.h"
#include "minimum_delay.h"
#include "profile_reader.h"
#include "run_lock_file.h"

namespace {

TEST(LockPath, OneSlashBeforeTheName) {
  EXPECT_EQ(lock_path_for("D:\\TMP"), "D:\\TMP/zarno.lck");
  EXPECT_EQ(lock_path_for("D:\\TMP/"), "D:\\TMP/zarno.lck");
  EXPECT_EQ(lock_path_for("D:\\TMP\\"), "D:\\TMP\\/zarno.lck");
}

TEST(MinimumDelay, EqualityIsTooEarly) {
  const std::int64_t start = 1700000000;
  EXPECT_TRUE(too_early(start, start - 1800, 30));
  EXPECT_FALSE(too_early(start, start - 1801, 30));
  EXPECT_FALSE(too_early(start, start, 0));          // no minimum
  EXPECT_FALSE(too_early(start, start - 1, -1));     // converter's "no line"
  EXPECT_TRUE(too_early(start, 0, 2147483647));      // no wrap to the past
  EXPECT_TRUE(too_early(start, start - 100, INT32_MAX));
  EXPECT_FALSE(too_early(start, start + 1, 30));       // last run in the future
  EXPECT_FALSE(too_early(start, 0xFFFFFFFFLL, 30));    // FF FF FF FF in the profile
}

TEST(LastRun, FourBytesUnsigned) {
  EXPECT_EQ(last_run_stored(1700000000), 1700000000u);
  EXPECT_EQ(last_run_stored(-5), 0u);
  EXPECT_EQ(last_run_stored(5000000000LL), UINT32_MAX);
  const unsigned char after_2038[4] = {0x00, 0x00, 0x00, 0x90};  // 0x90000000
  EXPECT_EQ(last_run_from_bytes(after_2038), 0x90000000LL);
  const unsigned char small[4] = {0x39, 0x30, 0x00, 0x00};
  EXPECT_EQ(last_run_from_bytes(small), 12345);
}

TEST(LevelNames, FirstPrefixInTableOrder) {
  struct row { const char* text; bool found; access_level level; } rows[] = {
      {"TWIT", true, 0x10},      {"SYSOPS", true, 0xB0}, {"ASSTSYSOP", true, 0xA0},
      {"HIDDEN!", true, 0xC0},   {"NORMAL", true, 0x40}, {"sysop", false, 0},
      {"", false, 0},            {"SYS", false, 0},      {" SYSOP", false, 0},
  };
  for (const auto& r : rows) {
    access_level level = 0;
    EXPECT_EQ(find_level(r.text, level), r.found) << r.text;
    if (r.found) {
      EXPECT_EQ(level, r.level) << r.text;
    }
  }
}

}  // namespace
