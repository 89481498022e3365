// The converter's keywords against the profile key table: a value must be
// stored in the very form its readers expect.
#include "cfg_keywords.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cfg_values.h"
#include "profilekeys/profile_key_table.h"

namespace pk = profile_keys;

namespace {

// The stored form each conversion produces.
struct expected_form {
  // The three members together are what one row of the key table must show for a key. The order
  // matters, because form_of fills them by position.
  pk::key_form form;
  pk::key_value value;
  // Stays 0 for the string forms, so their rows must give 0 too. Their length limit is `buffer`,
  // which the test of the defaults checks.
  std::size_t size;
};

// A conversion without a case here ends in the zeroed form at the bottom, so a new one needs its
// own case before its keys can be compared meaningfully.
expected_form form_of(conversion how) {
  switch (how) {
    case conversion::switch_yes:
    case conversion::switch_on:
    case conversion::reversed_switch:
    case conversion::number: return {pk::key_form::data, pk::key_value::number, 4};
    case conversion::flag_number: return {pk::key_form::data, pk::key_value::mask, 4};
    case conversion::text:
    case conversion::level_name: return {pk::key_form::string, pk::key_value::text, 0};
    case conversion::brackets: return {pk::key_form::data, pk::key_value::bytes, 3};
    case conversion::column_character:
      return {pk::key_form::data, pk::key_value::character, 1};
  }
  return {};
}

TEST(CfgKeywords, EachKeyIsStoredInTheFormOfTheKeyTable) {
  for (const cfg_keyword& k : cfg_keywords) {
    SCOPED_TRACE(k.keyword);
    const pk::profile_key* row = pk::find_key(k.key);
    // Has to be the fatal check, since the comparisons below dereference `row`.
    ASSERT_NE(row, nullptr);
    const expected_form want = form_of(k.how);
    EXPECT_EQ(row->form, want.form);
    EXPECT_EQ(row->value, want.value);
    EXPECT_EQ(row->size, want.size);
  }
}

TEST(CfgKeywords, WrittenKeysAreTheKeywordKeysPlusVersionAndCombinations) {
  std::set<std::string> written(converted_keys.begin(), converted_keys.end());
  // The set drops duplicates, so a key listed twice makes it smaller than the array.
  EXPECT_EQ(written.size(), converted_keys.size()) << "a key is written twice";
  std::set<std::string> expected{"VERSION", "SPECCOMB", "IGCOMB"};
  for (const cfg_keyword& k : cfg_keywords) expected.insert(k.key);
  EXPECT_EQ(written, expected);
  // The old format knows none of these; they keep what the profile held.
  for (const char* kept : {"SYSDIR", "BAD_DEST", "ARCTEST", "ZIPTST", "HPKTST"})
    EXPECT_EQ(written.count(kept), 0u) << kept;
}

TEST(CfgKeywords, EveryDefaultFitsItsKey) {
  const stored_values values = default_values();
  EXPECT_EQ(values.size(), converted_keys.size());
  for (const char* key : converted_keys) {
    SCOPED_TRACE(key);
    const pk::profile_key* row = pk::find_key(key);
    ASSERT_NE(row, nullptr);
    // Checked before `at`, which would throw for a key that has no default.
    ASSERT_EQ(values.count(key), 1u);
    const std::string& bytes = values.at(key);
    if (row->form == pk::key_form::data) {
      EXPECT_EQ(bytes.size(), row->size);
    } else {
      // Strictly less, because the NUL needs a byte as well: a buffer of 10 takes a text of at
      // most 9.
      EXPECT_LT(bytes.size(), row->buffer);
    }
  }
}

}  // namespace
