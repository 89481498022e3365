/*
 * Checks the two steps of the run date separately: reading a number from text, and clamping it to
 * what four bytes hold.
 */
#include "run_date.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct run_date_case {
  const char* text;
  std::int64_t seconds;
};

TEST(RunDate, NumberAtTheStartOfTheText) {
  const run_date_case cases[] = {
      {"812345678\r\n", 812345678},
      {"  \t\r\n 42 and more", 42},
      {"+17", 17},
      {"-17", -17},
      {"", 0},
      {"no number", 0},
      {"12x34", 12},
      {"4294967296", 4294967296},
      {"99999999999999999999999", INT64_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(run_date_from_text(c.text), c.seconds) << c.text;
}

TEST(RunDate, StoredAsTheEngineReadsIt) {
  EXPECT_EQ(stored_run_date(812345678), 812345678u);
  EXPECT_EQ(stored_run_date(3000000000LL), 3000000000u);  // after 2038
  EXPECT_EQ(stored_run_date(-1), 0u);
  // 4294967296 is 2^32, one more than the largest unsigned 32-bit number, so it becomes
  // 4294967295.
  EXPECT_EQ(stored_run_date(4294967296LL), 4294967295u);
}

}  // namespace
