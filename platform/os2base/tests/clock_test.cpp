/*
 * Checks how a time in seconds becomes local calendar parts and a 24-character English text, and
 * how an environment variable replaces the clock. The fixture pins the zone to UTC, so the
 * expected values hold on any machine.
 */
#include "os2base/clock.h"

#include <clocale>
#include <regex>

#include "test_support.h"

namespace {

class clock_utc : public ::testing::Test {
 protected:
  void SetUp() override {
    tz = std::make_unique<os2_test::scoped_env>("TZ", "UTC0");
    tzset();
  }
  void TearDown() override {
    tz.reset();
    // Has to follow the reset, since the C library may keep the zone it read before.
    tzset();
  }
  std::unique_ptr<os2_test::scoped_env> tz;
};

TEST_F(clock_utc, run_start_text_is_english_whatever_the_locale) {
  struct row {
    std::int64_t t;
    const char* text;
  } rows[] = {
      {741397748, "Tue Jun 29 23:49:08 1993"},
      {1088640000, "Thu Jul  1 00:00:00 2004"},   // day padded with a blank
      {4102444800LL, "Fri Jan  1 00:00:00 2100"}, // past 2038
  };
  // German names would show if the C library's were used.
  const char* german = nullptr;
  // Takes the first German locale installed; with none, the rows are still checked in the locale
  // already set.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      german = name;
      break;
    }
  }
  for (const auto& r : rows) {
    std::string text = os2::run_start_text(r.t);
    EXPECT_EQ(text, r.text) << (german ? german : "C locale");
    EXPECT_EQ(text.size(), 24u);
  }
  std::setlocale(LC_ALL, "C");
}

TEST_F(clock_utc, local_time_and_the_fake_clock) {
  std::tm parts = os2::local_time(741397748);
  // tm counts years from 1900 and months from 0, so 93 and 5 are June 1993.
  EXPECT_EQ(parts.tm_year, 93);
  EXPECT_EQ(parts.tm_mon, 5);
  EXPECT_EQ(parts.tm_mday, 29);
  {
    os2_test::scoped_env fake("ZARNO_FAKE_TIME", "4102444800");
    EXPECT_EQ(os2::now(), 4102444800LL);
  }
  {
    os2_test::scoped_env broken("ZARNO_FAKE_TIME", "soon");
    EXPECT_GT(os2::now(), 1600000000);
  }
  EXPECT_TRUE(std::regex_match(os2::run_start_text(os2::now()),
                               std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}")));
}

}  // namespace
