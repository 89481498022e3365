// The conversion rules of zarno.cfg lines, each case a few lines and the
// bytes one key then holds.
#include "cfg_values.h"
#include "profilekeys/stored_values.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Builds the expected bytes of a signed number. The cast turns -1 into 0xFFFFFFFF, the pattern
// that an absent MINDELAY or MULTILINE holds.
std::string n32(std::int32_t v) {
  return profile_keys::number_bytes(static_cast<std::uint32_t>(v));
}

// The lines are applied in order on top of the defaults, so a row without lines checks the default
// of its key.
struct line_case {
  const char* name;
  std::vector<std::string> lines;
  const char* key;
  // A value with NULs inside needs an explicit length, because a plain literal would end at the
  // first one.
  std::string bytes;  // what the key holds afterwards
};

// GoogleTest finds this function through the argument's type and uses it to show a parameter by
// its name instead of dumping the bytes of the struct.
void PrintTo(const line_case& c, std::ostream* os) { *os << c.name; }

// Many rows pin down where a value starts. "VIRCHKYES" works because the column directly follows
// the keyword, while "TMPDIRC:\TMP" loses its C because the column lies one further on. "SYSOPNAME
// Hans" is matched by the shorter SYSOP and stores "NAME Hans". The flag rows show the remainder
// by 32: 33 leaves 1 and gives 2, and 100000000000000000035 leaves 3 and gives 8.
const line_case line_cases[] = {
    {"SwitchYesLower", {"VIRCHK yes"}, "VIRCHK", n32(1)},
    {"SwitchYesUpper", {"VIRCHK YES"}, "VIRCHK", n32(1)},
    {"SwitchKeywordMixedCase", {"virchk Yes"}, "VIRCHK", n32(1)},
    {"SwitchYOnlyIsOff", {"VIRCHK Y"}, "VIRCHK", n32(0)},
    {"SwitchWithoutValue", {"VIRCHK"}, "VIRCHK", n32(0)},
    {"SwitchValueAfterTab", {"KILLDUPES\t\tyes"}, "KILLDUPES", n32(1)},
    {"ValueRightAfterKeyword", {"VIRCHKYES"}, "VIRCHK", n32(1)},
    {"LongerKeywordMovesTheValue", {"VIRCHKX YES"}, "VIRCHK", n32(0)},
    {"KeywordNotInFirstColumn", {" VIRCHK YES"}, "VIRCHK", n32(0)},
    {"CommentLine", {"#VIRCHK YES"}, "VIRCHK", n32(0)},
    {"LastLineWins", {"VIRCHK YES", "VIRCHK NO"}, "VIRCHK", n32(0)},
    {"VerboseOn", {"VERBOSE on"}, "VERBOSE", n32(1)},
    {"VerboseYesIsOff", {"VERBOSE YES"}, "VERBOSE", n32(0)},
    {"MultilineOn", {"MULTILINE ON"}, "MULTILINE", n32(1)},
    {"MultilineOff", {"MULTILINE OFF"}, "MULTILINE", n32(0)},
    {"MultilineAbsent", {}, "MULTILINE", n32(-1)},
    {"AutoadoptYes", {"AUTOADOPT YES"}, "AUTOADOPT", n32(0)},
    {"AutoadoptNo", {"AUTOADOPT NO"}, "AUTOADOPT", n32(1)},
    {"AutoadoptAbsent", {}, "AUTOADOPT", n32(0)},
    {"MindelayNumber", {"MINDELAY 120 minutes"}, "MINDELAY", n32(120)},
    {"MindelayNotADigit", {"MINDELAY -5"}, "MINDELAY", n32(0)},
    {"MindelayAbsent", {}, "MINDELAY", n32(-1)},
    {"MindelayHugeStopsAtLargest", {"MINDELAY 99999999999"}, "MINDELAY", n32(INT32_MAX)},
    {"IgFlag3", {"IG-FLAG 3"}, "IG-FLAG", n32(8)},
    {"IgFlag33", {"IG-FLAG 33"}, "IG-FLAG", n32(2)},
    {"IgFlag31IsA0", {"IG-FLAG 31"}, "IG-FLAG", profile_keys::number_bytes(0x80000000u)},
    {"IgFlagNotANumber", {"IG-FLAG x"}, "IG-FLAG", n32(1)},
    {"IgFlagHugeModulo32", {"IG-FLAG 100000000000000000035"}, "IG-FLAG", n32(8)},
    {"SpecflagAbsent", {}, "SPECFLAG", n32(1)},
    {"FullzipUpperCased", {"FULLZIP list.zip"}, "FULLZIP", "LIST.ZIP"},
    {"FulllistKeepsCase", {"FULLLIST c:\\bbs\\list.txt"}, "FULLLIST", "c:\\bbs\\list.txt"},
    {"TextKeepsTrailingBlanks", {"BOXNAME   My Box  "}, "BOXNAME", "My Box  "},
    {"TextKeepsCodePage850", {"NODESC Keine Beschr\x84nkung"}, "NODESC", "Keine Beschr\x84nkung"},
    {"TmpdirNeedsTheBlank", {"TMPDIR C:\\TMP"}, "TMPDIR", "C:\\TMP"},
    {"TmpdirWithoutBlankLosesAChar", {"TMPDIRC:\\TMP"}, "TMPDIR", ":\\TMP"},
    {"TmpdirShorterThanColumn", {"TMPDIR"}, "TMPDIR", ""},
    {"UnhaFourColumns", {"UNHA ha e"}, "UNHA", "ha e"},
    {"SysopName", {"SYSOP Hans M\x81ller"}, "SYSOPNAME", "Hans M\x81ller"},
    {"SysopnameLineStartsWithName", {"SYSOPNAME Hans"}, "SYSOPNAME", "NAME Hans"},
    {"DescsepOneBlank", {"DESCSEP |"}, "DESCSEP", "|"},
    {"DescsepTwoBlanks", {"DESCSEP  |"}, "DESCSEP", " "},
    {"DescsepShortLine", {"DESCSEP"}, "DESCSEP", std::string(1, '\0')},
    {"MultistartCharacter", {"MULTISTART +"}, "MULTISTART", "+"},
    {"Brackets", {"BRACKETS []"}, "BRACKETS", std::string("[]\0", 3)},
    {"BracketsOnlyLeft", {"BRACKETS   ("}, "BRACKETS", std::string("(\0\0", 3)},
    {"BracketsAbsent", {}, "BRACKETS", std::string(3, '\0')},
    {"IgLevelUpperCased", {"IG-LEVEL sysop"}, "IG-LEVEL", "SYSOP"},
    {"IgLevelKeepsLongerText", {"IG-LEVEL ASSTSYSOP  "}, "IG-LEVEL", "ASSTSYSOP  "},
    {"IgLevelAbsentNamesALevel", {}, "IG-LEVEL", "SYSOP"},
    {"IgLevelEmptyNamesALevel", {"IG-LEVEL"}, "IG-LEVEL", "SYSOP"},
    {"IgLevelUnknownNamesALevel", {"IG-LEVEL BOSS"}, "IG-LEVEL", "SYSOP"},
    {"NulByteEndsTheLine", {std::string("BOXNAME Box\0Tail", 16)}, "BOXNAME", "Box"},
    {"VersionAlwaysS", {"VERSION r"}, "VERSION", "s"},
    {"CombinationsAlwaysZero", {"SPECCOMB 1"}, "SPECCOMB", n32(0)},
};

// Holds no state; it only lets each row of the table run as a test of its own through GetParam.
class CfgLine : public testing::TestWithParam<line_case> {};

// Takes the path of the converter itself: defaults first, then each line cut into pieces, then
// each piece applied.
TEST_P(CfgLine, GivesTheStoredBytes) {
  stored_values values = default_values();
  cfg_notes notes;
  for (const std::string& line : GetParam().lines)
    for (std::string_view piece : line_pieces(line)) apply_cfg_line(piece, values, notes);
  // `at` throws for a key the map does not hold, so a mistyped key fails its row, where [] would
  // add an empty entry.
  EXPECT_EQ(values.at(GetParam().key), GetParam().bytes);
}

// The converter warns when it writes the fallback level for a line that
// was there: absent lines get it silently.
TEST(CfgLevelNote, SetWhenTheLastLevelLineNamesNoLevel) {
  // Only the last level line counts, so BOSS before EXTRA ends in false and the reverse order in
  // true. "Norma" is refused because the text must begin with a whole level name; being the
  // beginning of one is not enough.
  struct row { std::vector<std::string> lines; bool replaced; } rows[] = {
      {{}, false},
      {{"IG-LEVEL NORMAL"}, false},
      {{"ig-level normal"}, false},
      {{"IG-LEVEL Norma"}, true},
      {{"IG-LEVEL"}, true},
      {{"IG-LEVEL   "}, true},
      {{"IG-LEVEL BOSS", "IG-LEVEL EXTRA"}, false},
      {{"IG-LEVEL EXTRA", "IG-LEVEL BOSS"}, true},
  };
  for (const auto& r : rows) {
    stored_values values = default_values();
    // New for each row: without a level line nothing resets the flag, so a true left by an earlier
    // row would remain.
    cfg_notes notes;
    for (const std::string& line : r.lines) apply_cfg_line(line, values, notes);
    EXPECT_EQ(notes.ig_level_replaced, r.replaced) << testing::PrintToString(r.lines);
  }
}

// The row's name becomes part of the test name, so names must be unique and made of characters
// GoogleTest accepts, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Cfg, CfgLine, testing::ValuesIn(line_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CfgLinePieces, LongLinesSplitEvery254Characters) {
  EXPECT_EQ(line_pieces("").size(), 1u);
  EXPECT_EQ(line_pieces(std::string(254, 'x')).size(), 1u);
  // 254 + 254 + 1 = 509 characters: two full pieces and a rest of one. Different letters show that
  // each cut falls in the right place.
  const std::string long_line = std::string(254, 'a') + std::string(254, 'b') + "c";
  const auto pieces = line_pieces(long_line);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0], std::string(254, 'a'));
  EXPECT_EQ(pieces[1], std::string(254, 'b'));
  EXPECT_EQ(pieces[2], "c");
}

TEST(CfgLinePieces, TheRestOfALongLineCountsAsALine) {
  stored_values values = default_values();
  cfg_notes notes;
  // "BOXNAME " takes 8 characters and 8 + 246 = 254, so the first piece ends just before VIRCHK.
  // The keyword then stands in the first column of the second piece, the one place where it is
  // recognised.
  const std::string line = "BOXNAME " + std::string(246, 'n') + "VIRCHK YES";
  for (std::string_view piece : line_pieces(line)) apply_cfg_line(piece, values, notes);
  EXPECT_EQ(values.at("BOXNAME"), std::string(246, 'n'));
  EXPECT_EQ(values.at("VIRCHK"), n32(1));
}

// The match is by prefix and exact in case: "SYSOPS" passes because it begins with SYSOP. Lower
// case and a leading blank fail here, so a caller has to upper-case and trim the text first, as
// the conversion of an IG-LEVEL line does.
TEST(AccessLevelNames, AsTheReadersMatchThem) {
  EXPECT_TRUE(names_access_level("TWIT"));
  EXPECT_TRUE(names_access_level("HIDDEN"));
  EXPECT_TRUE(names_access_level("SYSOPS"));
  EXPECT_FALSE(names_access_level("sysop"));
  EXPECT_FALSE(names_access_level(""));
  EXPECT_FALSE(names_access_level(" SYSOP"));
}

}  // namespace
