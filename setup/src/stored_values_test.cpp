/*
 * Checks the stored bytes of settings without opening a profile. One test compares sample values
 * byte for byte, one looks at the cut of a text too long for its block, and one walks the whole
 * key table, so that a key added there without a source shows up.
 */
#include "stored_values.h"

#include <gtest/gtest.h>

namespace {

// The result of find_key is dereferenced at once, so the name must be in the key table.
std::string value_of(const engine_settings& s, const char* key) {
  return stored_value(s, *profile_keys::find_key(key));
}

TEST(stored_values, EachFormHasItsExactBytes) {
  engine_settings s;
  s.MINDELAY = -1;
  s.IG_FLAG = 0x80000000u;
  s.bracket_left = '(';
  s.bracket_right = '\0';
  s.DESCSEP = '\0';
  s.SYSDIR = "D:\\BBS";
  s.BOXNAME = "Box";
  struct row {
    const char* key;
    std::string bytes;
  };
  // Values with NULs inside are built with an explicit length, as a plain literal would end at the
  // first one. SYSDIR has 6 characters and 2042 zeros, 2048 bytes in all.
  const row rows[] = {
      {"VERSION", "s"},
      {"MINDELAY", std::string("\xFF\xFF\xFF\xFF", 4)},
      {"IG-FLAG", std::string("\0\0\0\x80", 4)},
      {"BRACKETS", std::string("(\0\0", 3)},
      {"DESCSEP", std::string(1, '\0')},
      {"SYSDIR", "D:\\BBS" + std::string(2042, '\0')},
      {"BOXNAME", "Box"},  // the writer adds the NUL
      {"HPKTST", ""},
  };
  for (const row& r : rows) EXPECT_EQ(value_of(s, r.key), r.bytes) << r.key;
}

TEST(stored_values, OverlongSysdirKeepsItsNulInsideTheBlock) {
  engine_settings s;
  s.SYSDIR = std::string(3000, 'd');
  std::string block = value_of(s, "SYSDIR");
  ASSERT_EQ(block.size(), 2048u);
  EXPECT_EQ(block.find('\0'), 2047u);
}

TEST(stored_values, EveryKeyOfTheTableHasAValueOfItsForm) {
  engine_settings s;
  for (const profile_keys::profile_key& key : profile_keys::setting_keys) {
    std::string bytes = stored_value(s, key);
    if (key.form == profile_keys::key_form::data) {
      EXPECT_EQ(bytes.size(), key.size) << key.key;
    } else {
      // Default settings hold empty texts, so a string key gives no bytes at all.
      EXPECT_TRUE(bytes.empty()) << key.key;
    }
  }
}

}  // namespace
