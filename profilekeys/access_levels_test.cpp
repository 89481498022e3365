/*
 * Checks that the two conversions undo each other for all twelve levels, and which texts and bytes
 * yield nothing.
 */
#include "profilekeys/access_levels.h"

#include <gtest/gtest.h>

namespace pk = profile_keys;

namespace {

TEST(AccessLevels, EveryNameReadsBackAsItsLevel) {
  for (unsigned level = 0x10; level <= 0xC0; level += 0x10) {
    const std::string_view name = pk::name_of_level(static_cast<std::uint8_t>(level));
    ASSERT_FALSE(name.empty()) << level;
    EXPECT_EQ(pk::level_of_name(name), level) << name;
  }
}

TEST(AccessLevels, ReadingTakesTheFirstNameTheTextBeginsWith) {
  struct row {
    std::string_view text;
    std::optional<std::uint8_t> level;
  };
  // Trailing text is ignored, but a leading blank, lower case or a cut-off name finds nothing.
  const row rows[] = {
      {"TWIT", 0x10},          {"NORMALX", 0x40},   {"SYSOP extra", 0xB0},
      {"ASSTSYSOP", 0xA0},     {"sysop", std::nullopt}, {"", std::nullopt},
      {" NORMAL", std::nullopt}, {"SYSO", std::nullopt},
  };
  for (const row& r : rows) EXPECT_EQ(pk::level_of_name(r.text), r.level) << r.text;
}

TEST(AccessLevels, ValuesBetweenOrOutsideTheLevelsHaveNoName) {
  // 0x0F and 0x11 lie on either side of the first level; 0xD0 is one step past the last.
  for (unsigned level : {0x00u, 0x0Fu, 0x11u, 0x45u, 0xD0u, 0xFFu})
    EXPECT_TRUE(pk::name_of_level(static_cast<std::uint8_t>(level)).empty()) << level;
}

}  // namespace
