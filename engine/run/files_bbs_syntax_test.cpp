/*
 * Pins the line grammar of files.bbs from both sides. A table of lines goes through
 * parse_file_line, then files_bbs_brackets and append_file_line produce lines that classify_line
 * and parse_file_line must give back unchanged. The remaining tests fix where continuation text
 * starts, what cut_resinfo removes, and which names may be joined to a path or stored in a line.
 * Each case builds its own settings and entries, so nothing carries over between them.
 */
#include "files_bbs_syntax.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One line, the BRACKETS setting it is read under, and the three parts expected from it; a NUL in
// left or right stands for an unset bracket.
struct counter_case {
  const char* line;
  char left, right;
  const char* name;
  std::int32_t downloads;
  const char* description;
};

class counter_parsing : public ::testing::TestWithParam<counter_case> {};

TEST_P(counter_parsing, splits_name_counter_and_description) {
  const counter_case& c = GetParam();
  const file_line parsed = parse_file_line(c.line, c.left, c.right);
  EXPECT_EQ(parsed.name, c.name);
  EXPECT_EQ(parsed.downloads, c.downloads);
  EXPECT_EQ(parsed.description, c.description);
}

// Square brackets are read under a different setting too, and a bare digit also opens a counter.
// That is why "3D demo (beta) version" gives 3 and loses its text up to the ')'. With '5' as the
// left bracket, 5007] drops the first 5 and reads 007 as 7. Characters that are not digits are
// passed over ([x5y] is 5), and a number too large for the field stops at 2147483647. A leading
// tab leaves the name empty.
INSTANTIATE_TEST_SUITE_P(
    lines, counter_parsing,
    ::testing::Values(
        counter_case{"NAME.ZIP [012] text", '(', ')', "NAME.ZIP", 12, "text"},
        counter_case{"NAME.ZIP (12) text", '(', ')', "NAME.ZIP", 12, "text"},
        counter_case{"NAME.ZIP 12) text", '(', ')', "NAME.ZIP", 12, "text"},
        counter_case{"NAME.ZIP <12> text", '<', '>', "NAME.ZIP", 12, "text"},
        counter_case{"NAME.ZIP [] text", '(', ')', "NAME.ZIP", 0, "text"},
        counter_case{"NAME.ZIP text", '(', ')', "NAME.ZIP", 0, "text"},
        counter_case{"FILE.ZIP 3D demo", '(', ')', "FILE.ZIP", 3, ""},
        counter_case{"FILE.ZIP 3D demo (beta) version", '(', ')', "FILE.ZIP", 3, "version"},
        // The closing character is looked for after the opening one and
        // the counter's digits: equal brackets, a digit as the right one.
        counter_case{"NAME.ZIP |012| text", '|', '|', "NAME.ZIP", 12, "text"},
        counter_case{"NAME.ZIP [290] Demo", '9', '9', "NAME.ZIP", 290, "Demo"},
        // What "99" as written would give: no closing character is left.
        counter_case{"NAME.ZIP 92909 Demo", '9', '9', "NAME.ZIP", 2909, ""},
        counter_case{"NAME.ZIP 5007] text", '5', ']', "NAME.ZIP", 7, "text"},
        counter_case{"NAME.ZIP (012( text", ')', '(', "NAME.ZIP", 12, "text"},
        counter_case{"NAME.ZIP ) text", '(', ')', "NAME.ZIP", 0, ") text"},
        // No closing character: the counter runs to the end of the line.
        counter_case{"NAME.ZIP [12 text", '(', ')', "NAME.ZIP", 12, ""},
        counter_case{"NAME.ZIP [abc", '(', ')', "NAME.ZIP", 0, ""},
        counter_case{"name.zip\t\t[7]\t trailing kept  ", '[', ']', "NAME.ZIP", 7,
                     "trailing kept  "},
        counter_case{"NAME.ZIP [x5y] text", '[', ']', "NAME.ZIP", 5, "text"},
        counter_case{"NAME.ZIP [1234] text", '[', ']', "NAME.ZIP", 1234, "text"},
        counter_case{"NAME.ZIP [99999999999] big", '[', ']', "NAME.ZIP", 2147483647, "big"},
        counter_case{"NAME.ZIP", '[', ']', "NAME.ZIP", 0, ""},
        counter_case{"NAME.ZIP   ", '[', ']', "NAME.ZIP", 0, ""},
        counter_case{"\tNAME.ZIP [1] x", '[', ']', "", 0, "NAME.ZIP [1] x"},
        // Empty bracket settings match nothing, not the end of the line.
        counter_case{"NAME.ZIP <5> text", '\0', '\0', "NAME.ZIP", 0, "<5> text"},
        counter_case{"NAME.ZIP [5> text", '\0', '\0', "NAME.ZIP", 5, ""},
        counter_case{"\x81" "ber.zip [1] x", '[', ']', "\x81" "BER.ZIP", 1, "x"}));

// A digit is acceptable on the left but not on the right. An unset side takes its square bracket
// by itself, so NUL and '[' become '[' and '['. One unusable side, however, replaces both: LF and
// '>' give '[' and ']', not '[' and '>'.
TEST(counter_brackets_written, the_configured_pair_unless_it_cannot_be_read_back) {
  const struct {
    char left, right;
    char written_left, written_right;
  } cases[] = {
      {'(', ')', '(', ')'},   {'|', '|', '|', '|'},   {'9', ']', '9', ']'},
      {' ', '\t', ' ', '\t'}, {'\0', '\0', '[', ']'}, {'\0', '[', '[', '['},
      {'[', '9', '[', ']'},   {'9', '9', '[', ']'},   {'<', '\r', '[', ']'},
      {'\n', '>', '[', ']'},  {'\x1A', ')', '[', ']'},
  };
  for (const auto& c : cases) {
    engine_settings settings;
    settings.bracket_left = c.left;
    settings.bracket_right = c.right;
    const counter_brackets written = files_bbs_brackets(settings);
    // The settings are printed as numbers because several of them are control characters.
    EXPECT_EQ(written.left, c.written_left) << int(c.left) << ' ' << int(c.right);
    EXPECT_EQ(written.right, c.written_right) << int(c.left) << ' ' << int(c.right);
  }
}

// Every pair of printable characters as BRACKETS: the writer's lines read
// back with their counters and texts, and the pair is written as it is set
// unless its right character is a digit, which the counter's digits would
// swallow ('[' and ']' then).
TEST(counter_brackets_written, every_printable_pair_reads_back) {
  // 290 and 9099 hold digits that can equal a bracket, 0 must survive as a written counter, and
  // 2147483647 is the largest value the field takes.
  const std::int32_t counters[] = {0, 7, 290, 9099, 123456, 2147483647};
  // 95 by 95 characters, blank included, with 6 counters and 5 texts each: 270750 lines written
  // and read.
  for (int left = 0x20; left <= 0x7E; ++left) {
    for (int right = 0x20; right <= 0x7E; ++right) {
      engine_settings settings;
      settings.DESCSEP = '\x01';  // no pair holds it: every text stays one line
      settings.bracket_left = static_cast<char>(left);
      settings.bracket_right = static_cast<char>(right);
      const std::string pair{settings.bracket_left, settings.bracket_right};
      const counter_brackets brackets = files_bbs_brackets(settings);
      const bool as_set = right < '0' || right > '9';
      // An ASSERT ends the test at the first pair that fails, so the steps below can rely on the
      // brackets being the expected ones.
      ASSERT_EQ(std::string({brackets.left, brackets.right}), as_set ? pair : "[]");
      for (const std::int32_t counter : counters) {
        // Texts that could be mistaken for part of the counter: leading digits, further brackets,
        // the pair itself. When the pair is two blanks, no other character is found and the min
        // keeps substr within the string, which leaves an empty description.
        for (const std::string& text : {std::string("x"), std::string("12 y"),
                                        std::string("[1] (2) z"), pair, std::string()}) {
          file_entry entry;
          entry.name = "F.ZIP";
          entry.downloads = counter;
          // Blanks in front of a description are not read back.
          entry.description = text.substr(std::min(text.find_first_not_of(' '), text.size()));
          std::string written;
          append_file_line(written, entry, brackets, settings);
          ASSERT_EQ(written.back(), '\n');
          // The parser takes a line without its end. A newline still left after this would mean
          // the text was split into a continuation line.
          written.pop_back();
          ASSERT_EQ(written.find('\n'), std::string::npos) << pair;
          ASSERT_EQ(classify_line(written, false), line_kind::file) << pair;
          // Read with the configured pair, not the written one, since the settings are what a
          // reader has. Under '9' and '9' the line carries [290] and must still give 290.
          const file_line read = parse_file_line(written, settings.bracket_left,
                                                 settings.bracket_right);
          ASSERT_EQ(read.name, "F.ZIP") << pair;
          ASSERT_EQ(read.downloads, counter) << pair << ' ' << written;
          ASSERT_EQ(read.description, entry.description) << pair << ' ' << written;
        }
      }
    }
  }
}

// A single blank is already a continuation; empty means no characters at all. The star rules
// differ by reader: "*X" names a file in an area but is skipped in an extra directory.
TEST(line_kinds, classifies_each_kind_in_order) {
  EXPECT_EQ(classify_line("", false), line_kind::empty);
  EXPECT_EQ(classify_line("** comment", false), line_kind::skipped);
  EXPECT_EQ(classify_line("*X not a comment", false), line_kind::file);
  EXPECT_EQ(classify_line(" * header", false), line_kind::continuation);
  EXPECT_EQ(classify_line(" * header", true), line_kind::skipped);
  EXPECT_EQ(classify_line("*X", true), line_kind::skipped);
  EXPECT_EQ(classify_line(" ", false), line_kind::continuation);
  EXPECT_EQ(classify_line("A.ZIP", false), line_kind::file);
}

// At most one marker goes after the first character, so a second '>' or a second blank belongs to
// the text.
TEST(line_kinds, continuation_text_drops_one_marker) {
  EXPECT_EQ(continuation_text(" ", '+'), "");
  EXPECT_EQ(continuation_text("  text", '+'), " text");
  EXPECT_EQ(continuation_text(" >text", '+'), "text");
  EXPECT_EQ(continuation_text(" +text", '+'), "text");
  EXPECT_EQ(continuation_text(" >>text", '>'), ">text");
  EXPECT_EQ(continuation_text(" +text", '\0'), "+text");
}

// In "picture >[" the '>' goes first and then the blank before it. A '|' is not a separating
// character and stays. With the information at the very start there is nothing in front to remove.
TEST(resinfo_cut, removes_the_information_and_what_separates_it) {
  const std::pair<const char*, const char*> cases[] = {
      {"Nice picture [ Resinfo: 640 x 480 x 256 ]", "Nice picture"},
      {"Nice picture >[ Resinfo: 640 x 480 x 256 ]", "Nice picture"},
      {"Nice picture|[ Resinfo: 1 x 1 ]", "Nice picture|"},
      {"[ Resinfo: 1 x 1 ]", ""},
      {">[ Resinfo: 1 x 1 ]", ""},
      {"no information", "no information"},
  };
  for (const auto& [before, after] : cases) {
    std::string description = before;
    cut_resinfo(description);
    EXPECT_EQ(description, after) << before;
  }
}

TEST(file_names, only_plain_names_reach_the_area) {
  // 0xFF is negative where char is signed, so a plain comparison with 0x20 would take it for a
  // control character. The literal "\x81" "BER.ZIP" is split because B and E are hex digits and
  // would join the escape.
  for (const char* good : {"GAME.ZIP", "A", ".HIDDEN", "\x81" "BER.ZIP", "A B", "A~", "\xFF"}) {
    EXPECT_TRUE(is_plain_file_name(good)) << good;
  }
  for (const char* bad : {"", ".", "..", "..\\..\\X.JPG", "A/B", "C:X", "A\x01", "A\x1F", "A\x7F"}) {
    EXPECT_FALSE(is_plain_file_name(bad)) << bad;
  }
}

// Stricter than is_plain_file_name: a blank is fine in a path, but in a line it ends the name, so
// "MY FILE.ZIP" would come back as "MY". A star in the third place harms neither reader.
TEST(file_names, a_line_holds_names_the_reader_takes_back) {
  const struct {
    const char* name;
    bool area, extra_directory;  // held in an area's files.bbs, a directory's
  } cases[] = {
      {"GAME.ZIP", true, true},     {"*GAME.ZIP", true, false}, {"G*AME.ZIP", true, false},
      {"GA*ME.ZIP", true, true},    {"**GAME", false, false},   {"MY FILE.ZIP", false, false},
      {" LEAD", false, false},      {"A\tB", false, false},     {"A\rB", false, false},
      {"A\x1B", false, false},      {"A\x7F", false, false},    {"", false, false},
      {"\x81" "BER.ZIP", true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(line_can_hold_name(c.name, false), c.area) << c.name;
    EXPECT_EQ(line_can_hold_name(c.name, true), c.extra_directory) << c.name;
  }
}

}  // namespace
