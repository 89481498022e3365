/*
 * Checks the reading and printing of profile text without any file. Parsing fills a set of
 * applications, keys and values, or fails with a message that names the line. Printing the entries
 * and parsing the result must give back the same bytes.
 */
#include "../src/profile_format.h"

#include <gtest/gtest.h>

namespace {

using os2::detail::parse_profile;
using os2::detail::print_profile;
using os2::detail::profile_entries;

// A damaged file must be refused, never read as less than it holds.
TEST(profile_format, damaged_files_are_refused_with_the_line) {
  struct row {
    const char* text;
    const char* where;
  } rows[] = {
      {"KEY = \"v\"\n", "line 1"},                          // no application yet
      {"[A]\nKEY = 45\n", "line 2"},                        // bare number
      {"[A]\nKEY = \"open\n", "line 2"},                    // unclosed quote
      {"[A]\nKEY = \"a\" b\n", "line 2"},                   // text after the quote
      {"[A]\nKEY = \"\\q\"\n", "line 2"},                   // unknown escape
      {"[A]\nKEY = \"\\x4\"\n", "line 2"},                  // short escape
      {"[A]\nKEY = hex: 0\n", "line 2"},                    // half a byte
      {"[A]\nKEY = hex: zz\n", "line 2"},
      {"[A]\n\n; c\nno equals sign\n", "line 4"},
      {"[A\n", "line 1"},
      {"[]\n", "line 1"},
      {"[A]\n= \"v\"\n", "line 2"},                         // no key name
  };
  for (const auto& r : rows) {
    profile_entries e;
    std::string message;
    EXPECT_FALSE(parse_profile(r.text, e, message)) << r.text;
    EXPECT_NE(message.find(r.where), std::string::npos) << r.text << " -> " << message;
  }
}

// A quoted value gains a closing NUL and a hex value does not. The escapes in the fifth row give a
// backslash, a quote and a NUL, and the closing NUL makes four bytes.
TEST(profile_format, accepted_forms) {
  struct row {
    const char* text;
    std::string value;  // of [A] K
  } rows[] = {
      {"[A]\nK = \"x\"\n", std::string("x\0", 2)},
      {"[A]\r\nK=\"x\"\r\n", std::string("x\0", 2)},
      {"[A]\nK = hex:\n", ""},
      {"[A]\nK = HEX: 0a0B 0c\n", "\x0a\x0b\x0c"},
      {"[A]\nK = \"\\\\\\\"\\x00\"\n", std::string("\\\"\0\0", 4)},
      {"[A]\nK = \"1\"\nK = \"2\"\n", std::string("2\0", 2)},   // the later line wins
      {"  [A]  \n\tK = \"t\"", std::string("t\0", 2)},          // no final line end
  };
  for (const auto& r : rows) {
    profile_entries e;
    std::string message;
    ASSERT_TRUE(parse_profile(r.text, e, message)) << r.text << " -> " << message;
    const std::string* v = e.find("A", "K");
    ASSERT_NE(v, nullptr) << r.text;
    EXPECT_EQ(*v, r.value) << r.text;
  }
}

TEST(profile_format, printed_text_parses_back_to_the_same) {
  profile_entries e;
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
  e.set("A", "DATA", every_byte);
  // Bytes 1 to 255 and then one NUL: 256 bytes with no NUL before the end, as text has, while DATA
  // starts with NUL and ends in 0xFF.
  e.set("A", "TEXT", every_byte.substr(1) + '\0');
  e.set("B", "EMPTY", "");
  e.set("B", "NUL", std::string(1, '\0'));
  profile_entries back;
  std::string message;
  ASSERT_TRUE(parse_profile(print_profile(e), back, message)) << message;
  EXPECT_EQ(back.apps, e.apps);
}

}  // namespace
