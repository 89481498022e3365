// The engine's command line from the notebook's values, and its words.
#include "command_line.h"

#include <gtest/gtest.h>

namespace {

// The defaults have full_list on and selection_mode at 1, which is why "-f" turns up in rows that
// never set it and the work-on row gets "-b" without choosing a mode.
shell_options initial() { return shell_options{}; }

TEST(command_line, EntriesFollowTheFixedOrder) {
  // set changes fresh options and an all-zero profile; options is the whole expected text, so a
  // wrong order, a missing switch or a lost blank each fail the row.
  struct row {
    const char* what;
    void (*set)(shell_options&, toggle_values&);
    const char* options;
  };
  const row rows[] = {
      {"initial values, toggles as in the profile", [](shell_options&, toggle_values&) {}, "-f "},
      {"news list of 7 days between adoption and delay",
       [](shell_options& o, toggle_values&) {
         o.news_list = 1, o.news_days = 7, o.ignore_delay = 1, o.current[t_adoption_off] = 1;
       },
       "-f -a -n 7 -D "},
      {"get comment and ignore delay stay separate words",
       [](shell_options& o, toggle_values&) { o.get_comment = 1, o.ignore_delay = 1, o.full_list = 0; },
       "-C -D "},
      {"range: the end first",
       [](shell_options& o, toggle_values&) { o.use_range = 1, o.tracked_start = 10, o.tracked_end = 20; },
       "-f -s 20 -o 10 "},
      {"selection in exclude mode wins over the range",
       [](shell_options& o, toggle_values&) {
         // The range flag stays on to prove that no "-s" or "-o" appears; positions 0 and 2 pick
         // the numbers 3 and 17 from the table below.
         o.use_range = 1, o.use_selection = 1, o.selection_mode = 0, o.selected[0] = 1, o.selected[2] = 1;
       },
       "-f -i 3 -i 17 "},
      {"selection in work-on mode",
       [](shell_options& o, toggle_values&) { o.use_selection = 1, o.selected[1] = 1; }, "-f -b 7 "},
      {"virus check on in the profile, box not ticked",
       [](shell_options&, toggle_values& p) { p[t_virus_check] = 1; }, "-f -V "},
      {"virus check on in the profile and ticked", [](shell_options& o, toggle_values& p) {
         // Both sides are 1, so no switch is sent although the check is on: the switch stands for
         // a difference, not for the state.
         p[t_virus_check] = 1, o.current[t_virus_check] = 1;
       }, "-f "},
      {"every option at once",
       [](shell_options& o, toggle_values&) {
         o.get_comment = o.reset_counters = o.overwrite_comment = o.news_list = o.ignore_delay = 1;
         o.special_list = o.top_statistic = o.ignore_last_run = o.rescan_pictures = 1;
         o.no_picture_comments = o.alternative_list = 1;
         o.news_days = 30;
         // All ten toggles at 1 against a profile of zeros make each of their switches appear.
         // Selection and range are left off, so the expected text has no board options.
         o.current.fill(1);
         o.alternative_name = "ALT.LST";
         o.alternative_title = "Weekly";
       },
       "-C -r -T -k -J -f -a -n 30 -D -S -t -p -d -c -F -e -N -j -V -K -v -A ALT.LST -H Weekly "},
  };
  // The numbers differ from their positions, so sending an index in place of a number would fail.
  const std::vector<std::int16_t> boards = {3, 7, 17};
  for (const row& r : rows) {
    shell_options o = initial();
    toggle_values profile{};
    r.set(o, profile);
    engine_command_line line = build_command_line(o, profile, boards, "D:\\zarno");
    EXPECT_EQ(line.options, r.options) << r.what;
    EXPECT_EQ(line.program, "D:\\zarno\\zarno") << r.what;
  }
}

// The arguments as the engine gets them: a name or title with blanks is
// one argument, an empty one none.
TEST(command_line, AlternativeNameAndTitleAreOneArgumentEach) {
  // Both forms are compared because the text hides the borders: "Weekly news" is one entry in
  // words but looks like two in options.
  struct row {
    const char* name;
    const char* title;
    std::vector<std::string> words;
    const char* options;
  };
  const row rows[] = {
      {"ALT.LST", "Weekly news", {"-f", "-A", "ALT.LST", "-H", "Weekly news"}, "-f -A ALT.LST -H Weekly news "},
      {"D:\\my lists\\ALT.LST", "Weekly", {"-f", "-A", "D:\\my lists\\ALT.LST", "-H", "Weekly"},
       "-f -A D:\\my lists\\ALT.LST -H Weekly "},
      {"", "", {"-f", "-A", "-H"}, "-f -A -H "},
  };
  for (const row& r : rows) {
    shell_options o = initial();
    o.alternative_list = 1;
    o.alternative_name = r.name;
    o.alternative_title = r.title;
    // With an all-zero profile and no boards, only "-f" from the defaults joins the two list
    // options.
    const engine_command_line line = build_command_line(o, toggle_values{}, {}, "D:\\zarno");
    EXPECT_EQ(line.words, r.words) << r.title;
    EXPECT_EQ(line.options, r.options) << r.title;
  }
}

}  // namespace
