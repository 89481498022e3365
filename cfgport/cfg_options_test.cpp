/*
 * Runs a table of argument lists through parse_cfg_options and compares the choice with each row.
 * The rows cover repeated and bundled letters, the places where options end, and unknown letters.
 */
#include "cfg_options.h"

#include <gtest/gtest.h>

namespace {

struct options_case {
  std::vector<std::string> args;
  bool rundate;
  bool config;
  char unknown;  // 0: no help
};

TEST(CfgOptions, LastOfLAndADecides) {
  const options_case cases[] = {
      {{}, false, true, 0},
      {{"-l"}, true, false, 0},
      {{"-a"}, true, true, 0},
      {{"-a", "-l"}, true, false, 0},
      {{"-la"}, true, true, 0},
      {{"-al"}, true, false, 0},
      {{"word", "-l"}, false, true, 0},  // options end at the first other word
      {{"-l", "word", "-a"}, true, false, 0},
      {{"--", "-l"}, false, true, 0},
      {{"-"}, false, true, 0},
      {{"-h"}, false, true, 'h'},
      {{"-?"}, false, true, '?'},
      {{"-lx"}, true, false, 'x'},
      {{"-L"}, false, true, 'L'},
  };
  for (const auto& c : cases) {
    const cfg_choice choice = parse_cfg_options(c.args);
    // The joined words name the failing row in the test output.
    std::string words;
    for (const auto& w : c.args) words += w + " ";
    SCOPED_TRACE(words);
    EXPECT_EQ(choice.show_help, c.unknown != 0);
    EXPECT_EQ(choice.unknown_letter, c.unknown);
    // The flags are compared only without help, so their values in the rows with an unknown letter
    // are not checked.
    if (c.unknown == 0) {
      EXPECT_EQ(choice.convert_rundate, c.rundate);
      EXPECT_EQ(choice.convert_config, c.config);
    }
  }
}

}  // namespace
