// The template profile holds every key in its stored form; the icon
// drawings are read strictly.
#include <gtest/gtest.h>

#include "pixel_map.h"
#include "profilekeys/profile_key_table.h"
#include "template_profile.h"

namespace {

// Walks the key table itself, so a key added there without a default fails here by name.
// ASSERT_TRUE ends the test at such a key, because the size checks after it would look at bytes
// that were never filled.
TEST(template_profile, EveryKeyHasADefaultInItsStoredForm) {
  for (const profile_keys::profile_key& key : profile_keys::setting_keys) {
    std::string bytes;
    ASSERT_TRUE(medium::template_value(key.key, bytes)) << key.key;
    if (key.form == profile_keys::key_form::data) {
      EXPECT_EQ(bytes.size(), key.size) << key.key;
    } else {
      EXPECT_LE(bytes.size() + 1, key.buffer) << key.key;  // read whole by every reader
    }
  }
  std::string bytes;
  EXPECT_FALSE(medium::template_value("LASTRUN", bytes));  // no run yet
  ASSERT_TRUE(medium::template_value("VERSION", bytes));
  EXPECT_EQ(bytes, std::string(1, profile_keys::current_version));
  ASSERT_TRUE(medium::template_value("BRACKETS", bytes));
  // The length 3 is given because the string would otherwise end at the NUL and hold only the two
  // brackets.
  EXPECT_EQ(bytes, std::string("[]\0", 3));
  ASSERT_TRUE(medium::template_value("SYSDIR", bytes));
  // c_str() compares the text up to the first NUL and so leaves out the zero padding of the block.
  EXPECT_EQ(bytes.c_str(), std::string("C:\\srv\\bbs"));
  ASSERT_TRUE(medium::template_value("IG-LEVEL", bytes));
  EXPECT_EQ(bytes, "SYSOP");
}

TEST(pixel_map, ColoursRowsAndFaults) {
  medium::rgba_image image;
  std::string error;
  ASSERT_TRUE(medium::parse_pixel_map("# a comment\n. none\nk #102030\n\n.k\nk.\n", image, error)) << error;
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 2);
  // Row by row: transparent, k, then k, transparent, four bytes each, 16 in all.
  EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{0, 0, 0, 0, 0x10, 0x20, 0x30, 255, 0x10, 0x20, 0x30, 255, 0, 0,
                                                     0, 0}));
  struct row {
    const char* text;
    const char* error;
  };
  const row faults[] = {
      {"k #10203\n\nk\n", "line 1: not a colour"},
      {"k #102030\n\nkx\n", "line 3: unknown colour 'x'"},
      {"k #102030\n\nkk\nk\n", "line 4: row of another width"},
      {"k #102030\n\n", "no rows"},
  };
  for (const row& r : faults) {
    EXPECT_FALSE(medium::parse_pixel_map(r.text, image, error)) << r.text;
    EXPECT_EQ(error, r.error);
  }
}

}  // namespace
