// The order of a directory's names and the lookups in it: the names of a
// listing follow each other as listed_before() says, and a name in any
// letter case finds its exact spelling, else the first spelling equal but
// for case, also among long names that differ only late and names with
// bytes beyond ASCII.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../src/name_cache.h"
#include "os2base/files.h"

namespace {

std::vector<std::string> tricky_names() {
  return {
      "A",        "a",        "AB",       "ab",       "aB",       "B.ZIP",     "b.zip",
      "README.TXT", "readme.txt", "ReadMe.Txt",
      // Equal in their first 16 bytes, apart later or by length.
      "ABCDEFGHIJKLMNOP", "abcdefghijklmnop", "ABCDEFGHIJKLMNOPQ", "abcdefghijklmnopq",
      "ABCDEFGHIJKLMNOPR", "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
      "ABCDEFGHIJKLMNO",  "ABCDEFGHIJKLMNO_", "abcdefghijklmno~",
      // Bytes beyond ASCII compare as unsigned and are not folded.
      "\xc3\xa9t\xc3\xa9.txt", "\xc3\x89T\xc3\x89.TXT", "\xc3\xa9T\xc3\xa9.TXT", "zz\xff", "ZZ\x80",
      "[", "_", "`", "{",
  };
}

std::vector<os2::dir_entry> entries_of(const std::vector<std::string>& names) {
  std::vector<os2::dir_entry> entries(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) entries[i].name = names[i];
  return entries;
}

std::vector<std::string> case_variants(const std::string& name) {
  std::string upper = name, lower = name;
  for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  return {name, upper, lower};
}

TEST(listing_order, names_follow_each_other_as_listed_before_says) {
  std::vector<os2::dir_entry> found = entries_of(tricky_names());
  std::reverse(found.begin(), found.end());
  const std::vector<os2::dir_entry> sorted = os2::detail::in_listing_order(found);
  ASSERT_EQ(sorted.size(), tricky_names().size());
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    EXPECT_TRUE(os2::listed_before(sorted[i - 1].name, sorted[i].name))
        << sorted[i - 1].name << " before " << sorted[i].name;
  }
}

TEST(listing_order, a_name_in_any_case_finds_its_first_spelling) {
  std::vector<os2::dir_entry> found = entries_of(tricky_names());
  auto read = std::make_shared<const std::vector<os2::dir_entry>>(os2::detail::in_listing_order(found));
  const std::string dir = "/nonexistent/listing_order";
  os2::detail::remember_listing(dir, read);
  for (const std::string& name : tricky_names()) {
    for (const std::string& wanted : case_variants(name)) {
      // By brute force: the exact name, else the first equal but for case.
      std::string expected;
      for (const std::string& candidate : tricky_names()) {
        if (os2::detail::compare_ignoring_case(candidate, wanted) != 0) continue;
        if (candidate == wanted) {
          expected = candidate;
          break;
        }
        if (expected.empty() || os2::listed_before(candidate, expected)) expected = candidate;
      }
      const auto got = os2::detail::find_listed_entry(dir, wanted, read.get());
      ASSERT_TRUE(got.spelled.has_value()) << wanted;
      EXPECT_EQ(*got.spelled, expected) << wanted;
      EXPECT_EQ(got.listed != nullptr && got.listed->name == *got.spelled, true) << wanted;
    }
  }
  os2::detail::forget_listing(dir);
}

}  // namespace
