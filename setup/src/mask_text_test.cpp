#include "mask_text.h"

#include <gtest/gtest.h>

namespace {

TEST(mask_text, ParsesAsTheFieldRuleSays) {
  struct row {
    const char* text;
    std::uint32_t value;
  };
  const row rows[] = {
      {"", 0},
      {"abc", 0},
      {"0", 0},
      {"1", 1},
      {" \t42x", 42},
      {"+7", 7},
      {"-1", 0xFFFFFFFFu},
      {"2147483648", 0x80000000u},  // flag A0 alone
      {"4294967295", 0xFFFFFFFFu},
      {"4294967296", 0},            // wraps in 32 bits
      {"12 34", 12},
  };
  for (const row& r : rows) EXPECT_EQ(parse_mask_text(r.text), r.value) << r.text;
}

TEST(mask_text, ShownMaskReadsBackUnchanged) {
  for (std::uint32_t mask : {0u, 1u, 0x80000000u, 0xFFFFFFFFu, 0x12345678u})
    EXPECT_EQ(parse_mask_text(mask_text(mask).c_str()), mask) << mask;
  EXPECT_EQ(mask_text(0x80000000u), "2147483648");
}

}  // namespace
