// One key's change to a profile's text: only that key's line may change.
#include "../src/profile_edit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using os2::detail::edited_profile;
using os2::detail::profile_change;
using os2::detail::profile_line;
using os2::detail::scan_profile;
using change_kind = profile_change::kind;
using namespace std::string_literals;

// A sysop's file: comments everywhere, blank lines, odd spacing, a section
// given twice.
const char* const commented =
    "; settings of the night run\n"
    "\n"
    "[ZARNO]\n"
    "; where the lists go\n"
    "FULLLIST   =  \"D:\\\\LISTS\\\\ALL.TXT\"   \n"
    "LASTRUN = hex: 01 00 00 00\n"
    "\n"
    "; ---- the editor's own ----\n"
    "[ZNSetup]\n"
    "Save_Pos = hex: 01 00 00 00\n"
    "\n"
    "[ZARNO]\n"
    "VIRCHK = hex: 00 00 00 00\n"
    "; the end\n";

struct edit_case {
  const char* name;
  std::string before;
  profile_change change;
  std::string after;
};

// gtest finds this by its name and argument types and prints the case's name in place of its raw
// bytes.
void PrintTo(const edit_case& c, std::ostream* os) { *os << c.name; }

// Builds a change that writes a key. Characters with one closing NUL appear in quotes without that
// NUL, which is why the cases spell it out; a value with NULs inside, like the four bytes of one,
// appears as hex.
profile_change set(const char* app, const char* key, std::string value) {
  return {change_kind::set_key, app, key, std::move(value)};
}

// The length is given because the text alone would end at the first NUL, leaving one byte of the
// four.
const std::string one = std::string("\x01\0\0\0", 4);

// A few cases traced: NEW goes after VIRCHK, the last key in the second [ZARNO], and before the
// comment that follows. When [A] holds no key, the new one goes right under the heading. Erasing a
// key given twice removes both lines, while setting it changes the last one. Erasing [A] takes
// both its sections and the blank line after the first, but the comment about B stays.
const edit_case edit_cases[] = {
    {"ValueChangesOnItsLineOnly", "[ZARNO]\n; c\nLASTRUN = hex: 00 00 00 00\n; d\n",
     set("ZARNO", "LASTRUN", one), "[ZARNO]\n; c\nLASTRUN = hex: 01 00 00 00\n; d\n"},
    {"OddlySpacedLineIsRewritten", "[A]\n   K=\"x\"   \n", set("A", "K", "y\0"s),
     "[A]\nK = \"y\"\n"},
    {"CrLfFileKeepsCrLf", "; c\r\n[A]\r\nK = \"x\"\r\n", set("A", "K", "y\0"s),
     "; c\r\n[A]\r\nK = \"y\"\r\n"},
    {"NewKeyAfterTheLastKeyOfItsApplication", commented, set("ZARNO", "NEW", "n\0"s),
     std::string(commented).replace(std::string(commented).find("; the end"), 0,
                                    "NEW = \"n\"\n")},
    {"NewKeyInAnApplicationWithoutKeys", "[A]\n; nothing yet\n\n[B]\nK = \"b\"\n",
     set("A", "K", "a\0"s), "[A]\nK = \"a\"\n; nothing yet\n\n[B]\nK = \"b\"\n"},
    {"NewKeyAfterALastLineWithoutLineEnd", "[A]\nK = \"x\"", set("A", "L", "y\0"s),
     "[A]\nK = \"x\"\nL = \"y\"\n"},
    {"NewApplicationAtTheEnd", "; only a comment", set("B", "K", ""),
     "; only a comment\n\n[B]\nK = hex:\n"},
    {"NewApplicationInCrLfFile", "[A]\r\nK = \"x\"\r\n", set("B", "K", "y\0"s),
     "[A]\r\nK = \"x\"\r\n\r\n[B]\r\nK = \"y\"\r\n"},
    {"FirstKeyOfAnEmptyFile", "", set("A", "K", "x\0"s), "[A]\nK = \"x\"\n"},
    // Readers take the last of two lines of one key, so that one changes.
    {"KeyGivenTwiceChangesTheLastLine", "[A]\nK = \"1\"\n; c\nK = \"2\"\n", set("A", "K", "3\0"s),
     "[A]\nK = \"1\"\n; c\nK = \"3\"\n"},
    {"SameValueLeavesTheLineAsWritten", "[A]\n  K =   \"x\"\n", set("A", "K", "x\0"s),
     "[A]\n  K =   \"x\"\n"},
    {"EraseKeyKeepsCommentsAndHeading", "[A]\n; about K\nK = \"x\"\n\n[B]\nK = \"y\"\n",
     {change_kind::erase_key, "A", "K", ""}, "[A]\n; about K\n\n[B]\nK = \"y\"\n"},
    {"EraseKeyGivenTwice", "[A]\nK = \"1\"\nL = \"l\"\nK = \"2\"\n",
     {change_kind::erase_key, "A", "K", ""}, "[A]\nL = \"l\"\n"},
    {"EraseApplicationWithItsSeparatingBlanks",
     "; top\n[A]\nK1 = \"1\"\n\n; about B\n[B]\nK1 = \"3\"\n\n[A]\nK2 = \"2\"\n",
     {change_kind::erase_app, "A", "", ""}, "; top\n; about B\n[B]\nK1 = \"3\"\n\n"},
};

class profile_edit : public testing::TestWithParam<edit_case> {};

TEST_P(profile_edit, changes_only_the_lines_of_the_key) {
  const edit_case& c = GetParam();
  std::vector<profile_line> lines;
  std::string message;
  int error_line = 0;
  // edited_profile works from the lines of this scan, so they must belong to the same text; a text
  // that does not scan ends the case here.
  ASSERT_TRUE(scan_profile(c.before, lines, message, error_line)) << message;
  const std::string after = edited_profile(c.before, lines, c.change);
  EXPECT_EQ(after, c.after);
  // What readers then find is the change and nothing else.
  ASSERT_TRUE(scan_profile(after, lines, message, error_line)) << message;
}

// The names become part of the test names, so they must be unique and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(profile_format, profile_edit, testing::ValuesIn(edit_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
