/*
 * Checks the spinner by the exact bytes it writes, and the text helpers by what they leave in
 * their target.
 */
#include "console_util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Captures what the spinner writes to standard output.
std::string capture(void (*action)()) {
  // Text still buffered from before must go out first, or it could land in the captured output.
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

TEST(Spinner, ShowsTheFiveCharacterTurnAndWraps) {
  std::string shown = capture([] {
    spin_reset();
    for (int i = 0; i < 7; ++i) spin_step();
  });
  // Seven steps over five characters wrap once, so '|' and '/' show again and 7 % 5 leaves
  // position 2.
  EXPECT_EQ(shown, " \b|\b/\b-\b\\\b-\b|\b/");
  EXPECT_EQ(spin_position(), 2);
}

TEST(Spinner, EraseWithoutStepStillPrintsBackspaceAndBlank) {
  std::string shown = capture([] {
    spin_reset();
    spin_erase();
  });
  EXPECT_EQ(shown, " \b ");
  EXPECT_EQ(spin_position(), 0);
}

TEST(UpcaseCopy, ChangesOnlyAsciiLetters) {
  std::string out = "old";
  // An empty source must still clear the old content.
  upcase_copy("", out);
  EXPECT_EQ(out, "");
  upcase_copy("file_id.diz \x84\x94z", out);
  EXPECT_EQ(out, "FILE_ID.DIZ \x84\x94Z");
}

TEST(TrimLeft, DropsLeadingBlanksAndTabsOnly) {
  struct row { const char* in; const char* out; } rows[] = {
      {"", ""}, {" \t \t", ""}, {"  a b ", "a b "}, {"\tx\t", "x\t"}, {"x", "x"}};
  std::string out;
  for (const auto& r : rows) {
    trim_left(r.in, out);
    EXPECT_EQ(out, r.out) << "input [" << r.in << "]";
  }
}

}  // namespace
