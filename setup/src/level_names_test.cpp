#include "level_names.h"

#include <gtest/gtest.h>

#include "pmsupport/load_cfg.h"

namespace {

TEST(level_names, EveryLevelNameParsesBackToItsLevel) {
  for (int level = 0x10; level <= 0xC0; level += 0x10) {
    std::string name = level_name(static_cast<access_level>(level));
    ASSERT_FALSE(name.empty()) << level;
    EXPECT_EQ(parse_level_name(name), static_cast<access_level>(level)) << name;
  }
}

TEST(level_names, ValuesBetweenOrOutsideTheLevelsGiveAnEmptyName) {
  for (int value : {0x00, 0x01, 0x0F, 0x11, 0x45, 0xBF, 0xC1, 0xD0, 0xFF}) {
    char out[16] = "junk";
    level_to_name(static_cast<access_level>(value), out);
    EXPECT_STREQ(out, "") << value;
  }
}

}  // namespace
