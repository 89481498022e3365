#include "os2base/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(codepage, every_byte_round_trips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::string utf8 = os2::cp850_to_utf8(all);
  EXPECT_EQ(os2::utf8_to_cp850(utf8), all);
}

TEST(codepage, known_characters) {
  struct row {
    const char* cp850;
    const char* utf8;
  } rows[] = {
      {"plain ASCII", "plain ASCII"},
      {"\x81", "\xC3\xBC"},          // u umlaut
      {"\xE1", "\xC3\x9F"},          // sharp s
      {"\x9E", "\xC3\x97"},          // multiplication sign
      {"\xD5", "\xC4\xB1"},          // dotless i
      {"\xC9\xCD\xBB", "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97"},  // box drawing
      {"\xFF", "\xC2\xA0"},          // no-break space
  };
  for (const auto& r : rows) {
    EXPECT_EQ(os2::cp850_to_utf8(r.cp850), r.utf8) << r.cp850;
    EXPECT_EQ(os2::utf8_to_cp850(r.utf8), r.cp850) << r.utf8;
  }
}

TEST(codepage, what_the_code_page_lacks) {
  EXPECT_EQ(os2::utf8_to_cp850("1 \xE2\x82\xAC"), "1 ?");     // euro sign
  EXPECT_EQ(os2::utf8_to_cp850("\xF0\x9F\x98\x80"), "?");     // outside the BMP
  EXPECT_EQ(os2::utf8_to_cp850("a\x81z"), "a\x81z");           // not UTF-8: kept
  EXPECT_EQ(os2::utf8_to_cp850("\xC3"), "\xC3");               // cut sequence: kept
}

}  // namespace
