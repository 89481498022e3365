#include "file_sort.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

file_entry entry(const std::string& name, std::int32_t downloads = 0) {
  file_entry e;
  e.name = name;
  e.downloads = downloads;
  return e;
}

// n entries in slots 1..n: B first, "A" read as counter 1 in slot 2, a
// second "A" with counter 2 in `second_slot`, names above B elsewhere.
std::vector<file_entry> table_with_twins(std::int32_t n, std::int32_t second_slot) {
  std::vector<file_entry> table(file_table_size);
  for (std::int32_t slot = 1; slot <= n; ++slot) {
    char name[16];
    std::snprintf(name, sizeof name, "F%04d", slot);
    table[slot] = entry(name);
  }
  table[1] = entry("B");
  table[2] = entry("A", 1);
  table[second_slot] = entry("A", 2);
  return table;
}

struct twin_case {
  std::int32_t entries;
  std::int32_t second_slot;
  std::int32_t survivor;  // counter of the "A" that stays
};

class duplicate_survivor : public ::testing::TestWithParam<twin_case> {};

// The first gap moves the later "A" in front of the earlier one only when
// it is as large as the distance between them: the sort's gap sequence
// decides which counter survives.
TEST_P(duplicate_survivor, follows_the_gap_sequence) {
  const twin_case& c = GetParam();
  std::vector<file_entry> table = table_with_twins(c.entries, c.second_slot);
  sort_files(table, c.entries);
  for (std::int32_t slot = 2; slot <= c.entries; ++slot) {
    ASSERT_LE(table[slot - 1].name, table[slot].name) << "slot " << slot;
  }
  const std::int32_t count = kill_dupes(table, c.entries + 1);
  EXPECT_EQ(count, c.entries);
  EXPECT_EQ(table[1].name, "A");
  EXPECT_EQ(table[1].downloads, c.survivor);
  EXPECT_EQ(table[2].name, "B");
}

INSTANTIATE_TEST_SUITE_P(gap_boundaries, duplicate_survivor,
                         ::testing::Values(twin_case{8, 5, 1}, twin_case{9, 5, 2},
                                           twin_case{35, 14, 1}, twin_case{36, 14, 2},
                                           twin_case{116, 41, 1}, twin_case{117, 41, 2},
                                           twin_case{359, 122, 1}, twin_case{360, 122, 2},
                                           twin_case{1088, 365, 1}, twin_case{1089, 365, 2},
                                           twin_case{2498, 365, 2}));

TEST(sort_files, orders_bytes_unsigned_and_prefixes_first) {
  std::vector<file_entry> table(file_table_size);
  const char* names[] = {"\201BER.ZIP", "ZZ.ZIP", "A.ZIP", "A", "A.ZIP.OLD", "0.TXT", "_X"};
  for (int i = 0; i < 7; ++i) table[i + 1] = entry(names[i], i);
  sort_files(table, 7);
  const char* sorted[] = {"0.TXT", "A", "A.ZIP", "A.ZIP.OLD", "ZZ.ZIP", "_X", "\201BER.ZIP"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(table[i + 1].name, sorted[i]);
  EXPECT_EQ(table[0].name, "");  // slot 0 is never touched
}

// Many equal names in every table size class: each entry, told apart by
// its counter, lands where the textbook procedure (whole entries moved at
// every step) puts it.
TEST(sort_files, places_equal_names_as_the_step_by_step_procedure_does) {
  const auto step_by_step = [](std::vector<file_entry>& table, std::int32_t n) {
    std::int32_t gap = 1;
    while (gap <= n / 9) gap = 3 * gap + 1;
    for (; gap > 0; gap /= 3) {
      for (std::int32_t i = gap + 1; i <= n; ++i) {
        file_entry taken = table[i];
        std::int32_t j = i;
        for (; j > gap && table[j - gap].name > taken.name; j -= gap) table[j] = table[j - gap];
        table[j] = taken;
      }
    }
  };
  std::uint32_t seed = 12345;
  for (std::int32_t n : {2, 8, 9, 35, 117, 360, 1089, 2498}) {
    std::vector<file_entry> table(file_table_size);
    for (std::int32_t slot = 1; slot <= n; ++slot) {
      seed = seed * 1103515245u + 12345u;
      table[slot] = entry(std::string(1, static_cast<char>('A' + (seed >> 16) % 7)), slot);
    }
    std::vector<file_entry> expected = table;
    step_by_step(expected, n);
    sort_files(table, n);
    for (std::int32_t slot = 1; slot <= n; ++slot) {
      ASSERT_EQ(table[slot].downloads, expected[slot].downloads) << n << " entries, slot " << slot;
    }
  }
}

TEST(kill_dupes, keeps_the_first_of_every_run) {
  std::vector<file_entry> table(file_table_size);
  const std::pair<const char*, int> rows[] = {{"A", 1}, {"A", 2}, {"A", 3}, {"B", 4},
                                              {"C", 5}, {"C", 6}};
  for (int i = 0; i < 6; ++i) table[i + 1] = entry(rows[i].first, rows[i].second);
  EXPECT_EQ(kill_dupes(table, 7), 4);
  EXPECT_EQ(table[1].downloads, 1);
  EXPECT_EQ(table[2].downloads, 4);
  EXPECT_EQ(table[3].downloads, 5);
}

TEST(kill_dupes, leaves_a_single_entry_alone) {
  std::vector<file_entry> table(file_table_size);
  table[1] = entry("A");
  EXPECT_EQ(kill_dupes(table, 2), 2);
  EXPECT_EQ(kill_dupes(table, 1), 1);
}

// Entries are guesses when their description is "guess"; each row is the
// sorted table, given as name and description, and what stays of it.
TEST(drop_guessed_twins, a_guess_gives_way_only_to_another_line_for_the_same_name) {
  struct row {
    const char* what;
    std::vector<std::pair<const char*, const char*>> table, kept;
  };
  const row rows[] = {
      {"the BBS's line after the guess", {{"A", "guess"}, {"A", "real"}}, {{"A", "real"}}},
      {"the BBS's line before the guess", {{"A", "real"}, {"A", "guess"}}, {{"A", "real"}}},
      {"a guess alone", {{"A", "guess"}, {"B", "real"}}, {{"A", "guess"}, {"B", "real"}}},
      {"two guesses: left to the duplicate rule",
       {{"A", "guess"}, {"A", "guess"}},
       {{"A", "guess"}, {"A", "guess"}}},
      {"two lines of the BBS stay both",
       {{"A", "guess"}, {"A", "one"}, {"A", "two"}, {"B", "guess"}},
       {{"A", "one"}, {"A", "two"}, {"B", "guess"}}},
      {"every run on its own",
       {{"A", "real"}, {"B", "guess"}, {"B", "real"}, {"C", "guess"}},
       {{"A", "real"}, {"B", "real"}, {"C", "guess"}}},
  };
  for (const row& r : rows) {
    std::vector<file_entry> table(file_table_size);
    std::int32_t count = 1;
    for (const auto& [name, text] : r.table) {
      table[count] = entry(name);
      table[count++].description = text;
    }
    count = drop_guessed_twins(table, count,
                               [](const file_entry& e) { return e.description == "guess"; });
    ASSERT_EQ(count, static_cast<std::int32_t>(r.kept.size()) + 1) << r.what;
    for (std::size_t i = 0; i < r.kept.size(); ++i) {
      EXPECT_EQ(table[i + 1].name, r.kept[i].first) << r.what;
      EXPECT_EQ(table[i + 1].description, r.kept[i].second) << r.what;
    }
  }
}

}  // namespace
