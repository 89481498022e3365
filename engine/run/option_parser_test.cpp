/*
 * Checks the option parser through its public functions. One table runs whole command lines from
 * the same starting state and compares the outcome and the fields each row cares about; separate
 * tests cover the limit on area lists, the exact error texts and the two number readers. Console
 * output is captured around each parse, either to compare it or to keep it out of the test log.
 */
#include "option_parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A fixed start lets the -n cases state exact times, such as 1700000000 - 7 * 86400 = 1699395200.
constexpr std::int64_t start_time = 1700000000;

// One command line and what it must lead to. Each name becomes part of a test's name, so it must
// be unique and consist of letters and digits.
struct option_case {
  const char* name;
  std::vector<std::string> args;
  const char* input;  // answers to the -A prompts
  options_outcome outcome;
  // Called whatever the outcome, so a row can also look at the state an early end leaves behind.
  // It is a plain function pointer, so the lambdas given to it cannot capture.
  void (*check)(const engine_state&);
};

// For rows where the outcome alone matters; the test calls `check` without looking for null.
void nothing(const engine_state&) {}

// The state the parser starts from: settings as a profile gave them.
engine_state fresh_state() {
  engine_state s;
  s.run_start = start_time;
  // Not 0, so that the -F row can see it change.
  s.last_run = start_time - 5000;
  s.settings.VERBOSE = 1;
  s.settings.ARCTEST = 0;
  s.settings.AUTOKILL = 2;  // any value but 0 counts as on
  s.settings.MINDELAY = 30;
  s.settings.FULLPACKED = "D:\\LISTS\\FULL.ZIP";
  s.settings.NEWPACKED = "D:\\LISTS\\NEW.ZIP";
  return s;
}

// Several rows place a further option after the deciding word; its flag staying false proves that
// the walk stopped there.
const option_case cases[] = {
    {"DoubledToggleCancels", {"-vv"}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.settings.VERBOSE, 1); }},
    {"ToggleInverts", {"-v"}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.settings.VERBOSE, 0); }},
    {"ToggleOfOtherValueGivesZero", {"-k", "-T"}, "", options_outcome::run,
     [](const engine_state& s) {
       // 2 goes to 0 and 0 to 1, so a toggle tests for zero rather than flipping a bit.
       EXPECT_EQ(s.settings.AUTOKILL, 0);
       EXPECT_EQ(s.settings.ARCTEST, 1);
     }},
    {"LettersShareAWord", {"-vkT"}, "", options_outcome::run,
     [](const engine_state& s) {
       EXPECT_EQ(s.settings.VERBOSE, 0);
       EXPECT_EQ(s.settings.AUTOKILL, 0);
       EXPECT_EQ(s.settings.ARCTEST, 1);
     }},
    {"TrailingCharactersOfANumberIgnored", {"-s", "10x"}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.options.stop_area, 10); }},
    {"NumberMustStartWithDigit", {"-s", "x10"}, "", options_outcome::end_failed, nothing},
    {"NegativeNumberIsTheArgument", {"-s", "-5"}, "", options_outcome::end_failed, nothing},
    {"WorkListAttachedAndSeparate", {"-b5", "-b", "7"}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.options.work_list, (std::vector<std::int32_t>{5, 7})); }},
    {"IgnoreList", {"-i", "4", "-i12"}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.options.ignore_list, (std::vector<std::int32_t>{4, 12})); }},
    {"NegativeAreas", {"-b", "-5", "-b-6", "-i", "-7x", "-i-0"}, "", options_outcome::run,
     [](const engine_state& s) {
       // Covers a separate and an attached negative number, trailing text after the digits (-7x
       // gives -7) and -0, which is plain 0.
       EXPECT_EQ(s.options.work_list, (std::vector<std::int32_t>{-5, -6}));
       EXPECT_EQ(s.options.ignore_list, (std::vector<std::int32_t>{-7, 0}));
     }},
    {"AreaMinusWithoutDigit", {"-b", "-x"}, "", options_outcome::end_failed, nothing},
    {"IgnoreMinusAlone", {"-i", "-"}, "", options_outcome::end_failed, nothing},
    {"WordEndsOptions", {"-f", "report", "-t"}, "", options_outcome::run,
     [](const engine_state& s) {
       // `report` belongs to no option and ends the walk, so -t behind it has no effect.
       EXPECT_TRUE(s.options.full_list);
       EXPECT_FALSE(s.options.top_list);
     }},
    {"DoubleDashEndsOptions", {"--", "-f"}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_FALSE(s.options.full_list); }},
    {"LoneDashEndsOptions", {"-", "-f"}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_FALSE(s.options.full_list); }},
    {"ZeroDaysNoNewList", {"-n", "0"}, "", options_outcome::run,
     [](const engine_state& s) {
       EXPECT_EQ(s.options.new_days, 0);
       EXPECT_EQ(s.options.new_since, start_time);
     }},
    {"NewSince", {"-n7"}, "", options_outcome::run,
     [](const engine_state& s) {
       EXPECT_EQ(s.options.new_days, 7);
       EXPECT_EQ(s.options.new_since, start_time - 7 * 86400);
     }},
    {"HugeDaysDoNotWrap", {"-n", "99999999999"}, "", options_outcome::run,
     [](const engine_state& s) {
       constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
       // The days stop at 2147483647, and the seconds are worked out in 64 bits: 1700000000 -
       // 185542587100800 = -185540887100800. A 32-bit product would wrap to another time.
       EXPECT_EQ(s.options.new_days, most);
       EXPECT_EQ(s.options.new_since, start_time - most * 86400);
       EXPECT_LT(s.options.new_since, 0);
     }},
    {"LastRunUpdateAfterFullList", {"-f", "-U", "-t"}, "", options_outcome::write_lastrun,
     [](const engine_state& s) {
       // -f came before -U and stays in force, -t came after it and is not read.
       EXPECT_TRUE(s.options.full_list);
       EXPECT_FALSE(s.options.top_list);
     }},
    {"ForgetLastRun", {"-F"}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.last_run, 0); }},
    {"RescanTakesAttachedCharacters", {"-N7f"}, "", options_outcome::run,
     [](const engine_state& s) {
       EXPECT_TRUE(s.options.rescan_pictures);
       // The f is attached to -N and so goes unused instead of asking for the full list.
       EXPECT_FALSE(s.options.full_list);
     }},
    {"AltNameAndTitle", {"-A", "ALT.LST", "-H", "Weekly", "-f"}, "", options_outcome::run,
     [](const engine_state& s) {
       EXPECT_TRUE(s.options.alt_list);
       EXPECT_EQ(s.options.alt_list_name, "ALT.LST");
       EXPECT_EQ(s.options.alt_list_title, "Weekly");
       EXPECT_TRUE(s.options.full_list);
     }},
    {"AltNameAlone", {"-A", "ALT.LST"}, "", options_outcome::run,
     [](const engine_state& s) {
       // The input is empty, so a prompt would have ended in failure; the `run` outcome shows that
       // none came.
       EXPECT_EQ(s.options.alt_list_name, "ALT.LST");
       EXPECT_EQ(s.options.alt_list_title, "");
     }},
    {"AltBeforeAnOptionPrompts", {"-A", "-f"}, "NAME.LST Title\n", options_outcome::run,
     [](const engine_state& s) {
       // -f is not taken as the name. Both answers come from one line, split at the space.
       EXPECT_EQ(s.options.alt_list_name, "NAME.LST");
       EXPECT_EQ(s.options.alt_list_title, "Title");
       EXPECT_TRUE(s.options.full_list);
     }},
    {"AltWithEmptyWordPrompts", {"-A", "", "-t"}, "N T", options_outcome::run,
     [](const engine_state& s) {
       // The empty word is used up by -A, yet the walk goes on to -t after the prompts.
       EXPECT_EQ(s.options.alt_list_name, "N");
       EXPECT_TRUE(s.options.top_list);
     }},
    {"AltLastPrompts", {"-f", "-A"}, "N T", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.options.alt_list_name, "N"); }},
    {"AltNameAttached", {"-AFULL", "-t"}, "N T", options_outcome::run,
     [](const engine_state& s) {
       // The waiting answers N and T would show up here if the parser prompted. FULL is one name,
       // not four letters to parse.
       EXPECT_EQ(s.options.alt_list_name, "FULL");
       EXPECT_EQ(s.options.alt_list_title, "");
       EXPECT_FALSE(s.options.full_list);
       EXPECT_TRUE(s.options.top_list);
     }},
    {"AltAfterOtherLettersTakesTheRestAsName", {"-fAt"}, "N T", options_outcome::run,
     [](const engine_state& s) {
       // f is handled first, then A takes the remaining t as its name.
       EXPECT_EQ(s.options.alt_list_name, "t");
       EXPECT_TRUE(s.options.full_list);
       EXPECT_FALSE(s.options.top_list);
     }},
    {"AltLastLetterOfAWordTakesTheNextWord", {"-fA", "ALT.LST"}, "", options_outcome::run,
     [](const engine_state& s) {
       EXPECT_EQ(s.options.alt_list_name, "ALT.LST");
       EXPECT_TRUE(s.options.full_list);
     }},
    {"PromptedTitleReplacesEarlierTitle", {"-H", "Early", "-A"}, "N Prompted", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.options.alt_list_title, "Prompted"); }},
    {"LaterTitleReplacesPromptedTitle", {"-A", "-H", "Later"}, "N Prompted", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.options.alt_list_title, "Later"); }},
    {"NoAnswerAtNamePrompt", {"-A"}, "", options_outcome::end_failed, nothing},
    {"NoAnswerAtTitlePrompt", {"-A"}, "NAME", options_outcome::end_failed, nothing},
    {"TitleTakesAnOptionLikeWord", {"-H", "-x"}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.options.alt_list_title, "-x"); }},
    {"EmptyTitleKeepsTheOldOne", {"-H", "Kept", "-H", ""}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.options.alt_list_title, "Kept"); }},
    {"LongTitleCut", {"-H", std::string(254, 't')}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.options.alt_list_title, std::string(39, 't')); }},
    {"LongNameCut", {"-A", std::string(3000, 'n')}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.options.alt_list_name, std::string(1999, 'n')); }},
    {"ArchiveTestTwiceAsRead", {"-T", "-f", "-T"}, "", options_outcome::run,
     [](const engine_state& s) {
       EXPECT_EQ(s.settings.ARCTEST, 0);
       EXPECT_TRUE(s.options.full_list);
     }},
    {"BoardListDropsDelay", {"-l"}, "", options_outcome::run,
     [](const engine_state& s) {
       EXPECT_TRUE(s.options.board_list);
       EXPECT_EQ(s.settings.MINDELAY, 0);
     }},
    {"NoDelay", {"-D"}, "", options_outcome::run,
     [](const engine_state& s) { EXPECT_EQ(s.settings.MINDELAY, 0); }},
    {"StartAndStopLastWins", {"-o", "3", "-s", "9", "-o4"}, "", options_outcome::run,
     [](const engine_state& s) {
       EXPECT_EQ(s.options.start_area, 4);
       EXPECT_EQ(s.options.stop_area, 9);
     }},
    {"Flags", {"-rjCJI"}, "", options_outcome::run,
     [](const engine_state& s) {
       EXPECT_TRUE(s.options.reset_counters);
       EXPECT_TRUE(s.options.comments_off);
       EXPECT_TRUE(s.options.store_comments);
       EXPECT_TRUE(s.options.overwrite_comments);
       EXPECT_TRUE(s.options.boards_off);
     }},
    {"UnknownLetter", {"-f", "-x", "-t"}, "", options_outcome::end_failed,
     [](const engine_state& s) { EXPECT_FALSE(s.options.top_list); }},
    {"ColonIsNoOption", {"-:"}, "", options_outcome::end_failed, nothing},
    {"MissingArgument", {"-b"}, "", options_outcome::end_failed, nothing},
    {"HelpStopsReading", {"-h", "-x"}, "", options_outcome::end_ok, nothing},
    {"UsageEndsWithFailure", {"-?", "-h"}, "", options_outcome::end_failed, nothing},
};

// Found by GoogleTest through the argument's namespace; without it a failing row would be printed
// as raw bytes.
void PrintTo(const option_case& c, std::ostream* os) { *os << c.name; }

class OptionLine : public testing::TestWithParam<option_case> {};

TEST_P(OptionLine, GivesItsState) {
  const option_case& c = GetParam();
  engine_state state = fresh_state();
  std::istringstream input(c.input);
  // Capturing starts before the parse, since options print messages as they take effect.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  options_outcome outcome = parse_options(c.args, state, input);
  // Each capture must be fetched before the next test starts one, because GoogleTest allows a
  // single capture per stream at a time. Standard output is fetched only to end its capture.
  std::string err = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(outcome, c.outcome) << err;
  c.check(state);
}

INSTANTIATE_TEST_SUITE_P(Options, OptionLine, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionLimits, TwoHundredAreasPerListAndTheRestToldOnce) {
  engine_state state = fresh_state();
  std::vector<std::string> args;
  // Offers -b areas 0 to 249 and -i areas 1000 to 1249, alternating, so each list must keep its
  // own count and its own warning.
  for (int i = 0; i < 250; ++i) {
    args.push_back("-b" + std::to_string(i));
    args.push_back("-i" + std::to_string(i + 1000));
  }
  std::istringstream input;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(parse_options(args, state, input), options_outcome::run);
  const std::string err = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  // Stops the test here on a wrong size, as back() on an empty list would be undefined.
  ASSERT_EQ(state.options.work_list.size(), max_area_list);
  ASSERT_EQ(state.options.ignore_list.size(), max_area_list);
  // The first 200 are kept, 0 to 199, which makes 200 the first one dropped.
  EXPECT_EQ(state.options.work_list.back(), 199);
  // Comparing the whole text shows that each letter warns once, although 50 areas are dropped from
  // each list.
  EXPECT_EQ(err,
            "ZARNO WARNING: Switch -b takes at most 200 boards:\n"
            "board 200 and every later one are left out\n"
            "ZARNO WARNING: Switch -i takes at most 200 boards:\n"
            "board 1200 and every later one are left out\n");
}

TEST(OptionErrors, EndOfInputNamesWhatWasMissing) {
  // Without input the name is missing; with the single word ALT.LST the name is read and the title
  // is missing.
  struct row { const char* input; const char* missing; } rows[] = {
      {"", "No name for the alternative Fulllist: input ended\n"},
      {"ALT.LST", "No title for the alternative Fulllist: input ended\n"},
  };
  for (const auto& r : rows) {
    engine_state state = fresh_state();
    std::istringstream input(r.input);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(parse_options({"-A"}, state, input), options_outcome::end_failed);
    const std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(err, std::string("\nZarno: FATAL ERROR:\n") + r.missing) << r.input;
  }
}

TEST(OptionErrors, DiagnosticNamesProgramAndLetter) {
  // One state serves both rows, as each fails before it changes a field.
  engine_state state = fresh_state();
  std::istringstream input;
  struct row { std::vector<std::string> args; const char* line; } rows[] = {
      {{"-x"}, "zarno: invalid option -- 'x'\n"},
      {{"-s"}, "zarno: option requires an argument -- 's'\n"},
  };
  for (const auto& r : rows) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    parse_options(r.args, state, input);
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(err, r.line);
    EXPECT_FALSE(out.empty());  // the usage follows
  }
}

TEST(OptionNumber, AreaNumbersMayBeNegative) {
  // -2147483648 fits exactly and anything below it stops there. Only one dash directly before a
  // digit is accepted, so `--5` and `- 5` are refused.
  struct row { const char* text; bool ok; std::int32_t value; } rows[] = {
      {"-5", true, -5},          {"-12ab", true, -12}, {"7", true, 7},
      {"-2147483647", true, -2147483647},
      {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
      {"-99999999999", true, std::numeric_limits<std::int32_t>::min()},
      {"-", false, 0},           {"--5", false, 0},    {"- 5", false, 0}, {"", false, 0}};
  for (const auto& r : rows) {
    // No accepted row expects 1, so a value that was never written shows.
    std::int32_t value = 1;
    EXPECT_EQ(area_number(r.text, value), r.ok) << r.text;
    if (r.ok) {
      EXPECT_EQ(value, r.value) << r.text;
    }
  }
}

TEST(OptionNumber, LeadingDigitsSaturated) {
  // 2147483648 is one too many and gives the largest int32. A sign or a space in front is refused,
  // while text behind the digits is ignored.
  struct row { const char* text; bool ok; std::int32_t value; } rows[] = {
      {"0", true, 0},          {"12ab", true, 12}, {"2147483647", true, 2147483647},
      {"2147483648", true, 2147483647}, {"", false, 0}, {"+5", false, 0}, {" 5", false, 0}};
  for (const auto& r : rows) {
    // -1 cannot come out of option_number, so a reader that accepted `0` without storing it would
    // fail.
    std::int32_t value = -1;
    EXPECT_EQ(option_number(r.text, value), r.ok) << r.text;
    if (r.ok) {
      EXPECT_EQ(value, r.value) << r.text;
    }
  }
}

}  // namespace
