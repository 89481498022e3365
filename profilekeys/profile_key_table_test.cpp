/*
 * Guards the rules that the rows of the key table must keep among themselves, and pins some rows
 * field by field. The first three tests walk the whole table, so a new row is checked without
 * being named here; the last one goes through find_key.
 */
#include "profilekeys/profile_key_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pk = profile_keys;

namespace {

TEST(ProfileKeyTable, EveryCodeBelongsToExactlyOneKey) {
  std::set<int> codes;
  for (const auto& row : pk::setting_keys) {
    if (row.code == pk::no_code) continue;
    // insert reports false in `second` when the code is already in the set, which names the
    // offending row at once; the loop below then finds codes that no row uses.
    EXPECT_TRUE(codes.insert(row.code).second) << row.key << " repeats code " << row.code;
  }
  // Rows 0..44 of the "not defined" texts; row 7 names no key.
  for (int code = 0; code <= 44; ++code) EXPECT_EQ(codes.count(code), code == 7 ? 0u : 1u) << code;
}

TEST(ProfileKeyTable, OnlyVersionAndTheOptionalKeysLackACode) {
  std::set<std::string> keys;
  for (const auto& row : pk::setting_keys) {
    EXPECT_TRUE(keys.insert(row.key).second) << row.key << " twice";
    // Ties the two columns together in both directions: an optional row with a code fails, and so
    // does a required row without one.
    bool expect_code = !row.optional && std::string(row.key) != "VERSION";
    EXPECT_EQ(row.code != pk::no_code, expect_code) << row.key;
  }
  int optional = 0;
  // Each true adds 1 to the sum.
  for (const auto& row : pk::setting_keys) optional += row.optional;
  EXPECT_EQ(optional, 21);  // ARCTEST, ten unpackers, ten testers
}

TEST(ProfileKeyTable, DataKeysAreReadWithTheirOwnSize) {
  for (const auto& row : pk::setting_keys) {
    if (row.form == pk::key_form::data) {
      // A fixed-length value must fill its reader's buffer exactly, so a row changed in only one
      // of the two columns fails here.
      EXPECT_EQ(row.size, row.buffer) << row.key;
    } else {
      EXPECT_EQ(row.size, 0u) << row.key;
      EXPECT_EQ(row.value, pk::key_value::text) << row.key;
    }
    // Checked apart from the form, so a number or mask entered as a string row fails here too, its
    // size being 0.
    if (row.value == pk::key_value::number || row.value == pk::key_value::mask) {
      EXPECT_EQ(row.size, 4u) << row.key;
    }
  }
}

TEST(ProfileKeyTable, RowsThatOtherProgramsRelyOn) {
  struct expect { const char* key; pk::key_form form; std::size_t buffer; int code; int page; } rows[] = {
      {"VERSION", pk::key_form::data, 1, pk::no_code, pk::no_page},
      {"SYSDIR", pk::key_form::data, 2048, 44, 2},
      {"LISTPACKER", pk::key_form::string, 2048, 24, 2},
      {"SYSOPNAME", pk::key_form::string, 1024, 37, 1},
      {"FULLZIP", pk::key_form::string, 255, 21, 3},
      {"IG-LEVEL", pk::key_form::string, 255, 40, 7},
      {"BRACKETS", pk::key_form::data, 3, 35, 6},
      {"MULTISTART", pk::key_form::data, 1, 4, 7},
      {"UNHPK", pk::key_form::string, 2048, pk::no_code, 10},
      {"ZOOTST", pk::key_form::string, 2048, pk::no_code, 13},
  };
  for (const auto& e : rows) {
    const pk::profile_key* row = pk::find_key(e.key);
    // ASSERT rather than EXPECT, since the lines below go through the pointer.
    ASSERT_NE(row, nullptr) << e.key;
    EXPECT_EQ(row->form, e.form) << e.key;
    EXPECT_EQ(row->buffer, e.buffer) << e.key;
    EXPECT_EQ(row->code, e.code) << e.key;
    EXPECT_EQ(row->page, e.page) << e.key;
  }
  EXPECT_EQ(pk::find_key("LASTRUN"), nullptr);  // not a setting
  EXPECT_EQ(pk::find_key("listpacker"), nullptr);
  EXPECT_STREQ(pk::setting_keys.front().key, "VERSION");
  EXPECT_STREQ(pk::setting_keys.back().key, "HPKTST");
}

}  // namespace
