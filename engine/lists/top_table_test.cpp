/*
 * Checks the ranking and the page text of the top-download table through its two public functions.
 * The insertion tests feed entries in reading order and compare the resulting rows. The page tests
 * compare the complete output string, so a changed blank, colour code or line end fails them. Each
 * case starts from a new table, so the order of cases does not matter.
 */
#include "top_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct offered {
  std::string name;
  std::int32_t downloads;
  std::string description = "d";
};

// Turns the filled rows into "name=counter" strings in table order, so that one vector comparison
// checks order, counters and the number of rows together.
std::vector<std::string> names_after(const std::vector<offered>& entries) {
  top_table table;
  for (const offered& e : entries) top_insert(table, e.name, e.downloads, e.description, '|');
  std::vector<std::string> names;
  for (const top_entry& row : table) {
    if (row.downloads > 0) names.push_back(row.name + "=" + std::to_string(row.downloads));
  }
  return names;
}

TEST(top_insert, order_ties_and_the_tenth_row) {
  std::vector<offered> ten;
  // Ten entries with distinct counters fill the table exactly; one more entry must then either
  // push a row out or be dropped.
  for (int i = 1; i <= 10; ++i) ten.push_back({"R" + std::to_string(i), 100 - i});  // 99..90
  std::vector<std::string> ten_names;
  for (const offered& e : ten) ten_names.push_back(e.name + "=" + std::to_string(e.downloads));

  // Takes a copy of the ten and offers the extra entry last, when the table is already full.
  auto with = [&](offered extra) {
    std::vector<offered> all = ten;
    all.push_back(extra);
    return all;
  };
  // Expected rows when the extra entry displaces only R10=90: the first nine names stay and `last`
  // becomes the tenth.
  auto replaced_tail = [&](std::string last) {
    std::vector<std::string> names(ten_names.begin(), ten_names.end() - 1);
    names.push_back(last);
    return names;
  };

  const struct {
    const char* what;
    std::vector<offered> entries;
    std::vector<std::string> names;
  } cases[] = {
      {"last read first among equals", {{"A", 5}, {"B", 9}, {"C", 5}}, {"B=9", "C=5", "A=5"}},
      {"zero and negative counters stay out", {{"Z", 0}, {"N", -3}, {"A", 1}}, {"A=1"}},
      {"equal to the tenth row enters", with({"NEW", 90}), replaced_tail("NEW=90")},
      {"a tie with the ninth row goes above it", with({"NEW", 91}),
       {"R1=99", "R2=98", "R3=97", "R4=96", "R5=95", "R6=94", "R7=93", "R8=92", "NEW=91",
        "R9=91"}},
      {"below the tenth row is dropped", with({"NEW", 89}), ten_names},
      {"a new leader pushes all down", with({"TOP", 1000}),
       {"TOP=1000", "R1=99", "R2=98", "R3=97", "R4=96", "R5=95", "R6=94", "R7=93", "R8=92",
        "R9=91"}},
      {"the same file twice fills two rows", {{"A", 3}, {"A", 3}}, {"A=3", "A=3"}},
  };
  for (const auto& c : cases) EXPECT_EQ(names_after(c.entries), c.names) << c.what;
}

TEST(top_insert, keeps_the_first_description_line_cut_to_30) {
  const struct {
    std::string description, kept;
  } cases[] = {
      {"123456789012345678901234567890123456789012345", "123456789012345678901234567890"},
      {"first|second", "first"},
      {"|second", ""},
      {"", ""},
      {"exactly thirty characters long", "exactly thirty characters long"},
  };
  // Counter 1 is the smallest that enters the table, and as the only entry it must be in row 0.
  for (const auto& c : cases) {
    top_table table;
    top_insert(table, "F.ZIP", 1, c.description, '|');
    EXPECT_EQ(table[0].description, c.kept) << c.description;
  }
}

// Edition and version are spelled out here, so this text has to change together with version_info.
const char* const page_head =
    "\f\n\x1b[0;1;33m\x1b[2JTOP DOWNLOAD STATISTIC for \x1b[35mTest Box\n"
    "\x1b[33mGenerated on \x1b[35mWed Dec 16 23:00:00 2026 \x1b[33mby Zarno (for Quenda BBS) V "
    "3.50\n\n"
    "\x1b[36mFilename            Downloads     Description\n"
    "---------------------------------------------------------------------\n\x1b[37m";
const char* const page_tail = "\n\n\x1b[0mPress [ENTER] to continue...\x01\x1b[0m\x1b[255D";

TEST(top_page_text, empty_table_gives_heading_and_prompt) {
  EXPECT_EQ(top_page_text(top_table{}, "Test Box", "Wed Dec 16 23:00:00 2026"),
            std::string(page_head) + page_tail);
}

// Rows are offered out of order and must come out by counter. Names are padded to 21, then follow
// two blanks and a counter at least three wide: 1234 needs four places and moves its description
// one column right, and the 22-character name moves its whole rest by one.
TEST(top_page_text, row_columns) {
  top_table table;
  top_insert(table, "NINETEEN_CHARS1.ZIP", 7, "seven", '|');
  top_insert(table, "A.ZIP", 1234, "many|more", '|');
  top_insert(table, "TWENTY_CHARACTER.ZIP", 4, "fits", '|');
  top_insert(table, "LONGER_THAN_21_CHARS_X", 3, "", '|');  // kept whole
  EXPECT_EQ(top_page_text(table, "Test Box", "Wed Dec 16 23:00:00 2026"),
            std::string(page_head) +
                "A.ZIP                  1234        many\n"
                "NINETEEN_CHARS1.ZIP      7        seven\n"
                "TWENTY_CHARACTER.ZIP     4        fits\n"
                "LONGER_THAN_21_CHARS_X    3        \n" +
                page_tail);
}

}  // namespace
