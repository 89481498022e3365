/*
 * Checks the stored number and text forms, including input that is too short, too long or lacks
 * its NUL.
 */
#include "profilekeys/stored_values.h"

#include <gtest/gtest.h>

namespace pk = profile_keys;

namespace {

TEST(StoredValues, NumbersAreFourBytesLeastSignificantFirst) {
  // The lengths given here and below keep NUL bytes that a plain literal would end at.
  EXPECT_EQ(pk::number_bytes(0x12345678u), std::string("\x78\x56\x34\x12", 4));
  EXPECT_EQ(pk::number_bytes(0xFFFFFFFFu), std::string(4, '\xFF'));
  // 0x80000000 and 0x00FF00FF would show a sign extension or swapped bytes.
  for (std::uint32_t value : {0u, 1u, 0x80000000u, 0xFFFFFFFFu, 0x00FF00FFu})
    EXPECT_EQ(pk::stored_number(pk::number_bytes(value)), value) << value;
}

TEST(StoredValues, ShortOrLongNumberBytes) {
  EXPECT_EQ(pk::stored_number(""), 0u);
  EXPECT_EQ(pk::stored_number(std::string("\x01\x02", 2)), 0x0201u);
  // The fifth byte is ignored.
  EXPECT_EQ(pk::stored_number(std::string("\x01\x00\x00\x00\x09", 5)), 1u);
}

TEST(StoredValues, TextEndsAtItsNulOrOneShortOfTheBuffer) {
  struct row {
    std::string bytes;
    std::size_t buffer;
    std::string text;
  };
  // With a buffer of 8, seven characters survive, whether the eighth byte is a NUL or a letter.
  const row rows[] = {
      {std::string("C:\\BBS\0", 7), 2048, "C:\\BBS"},
      {"C:\\BBS", 2048, "C:\\BBS"},
      {std::string("ab\0cd", 5), 8, "ab"},
      {"abcdefgh", 8, "abcdefg"},
      {std::string("abcdefg\0", 8), 8, "abcdefg"},
      {"abcdefghij", 8, "abcdefg"},
      {"", 8, ""},
  };
  for (const row& r : rows) EXPECT_EQ(pk::stored_text(r.bytes, r.buffer), r.text) << r.bytes;
}

}  // namespace
