// Start: the engine run with the notebook's options, its error output,
// the result boxes, the call log; and the lines the real engine accepts.
#include <sys/stat.h>

#include <cstdlib>

#include "command_line.h"
#include "engine_run.h"
#include "notebook_values.h"
#include "run_window.h"
#include "shell_session.h"
#include "shell_state.h"
#include "shl_res.h"

namespace {

class engine_run_test : public shell_session {};

TEST_F(engine_run_test, ExitStatusChoosesTheResultBox) {
  struct row {
    int code;
    const char* box;
  };
  const row rows[] = {
      {0, "Zarno executed succesfully !!"},
      {1, "Error while executing Zarno !!\nErrorcode is 1"},
      {5, "Error while executing Zarno !!\nErrorcode is 5"},
  };
  open();
  for (const row& r : rows) {
    fake_engine(r.code);
    // The error file is filled beforehand so that the exact comparison at the end of the row fails
    // if a run adds to the old text instead of replacing it.
    ASSERT_TRUE(zt::write_bytes(fixture.instdir_file("ZARNO.ERR"), "old text of an earlier run\n"));
    // Clearing the log for each row keeps the count below at 1; without it the second row would
    // still see the box of the first.
    zpm::test::clear_logs();
    zpm::test::answer_message_boxes({MBID_OK});
    menu(SHL_MN_START);
    ASSERT_EQ(box_texts().size(), 1u) << r.code;
    EXPECT_EQ(box_texts()[0], r.box);
    EXPECT_EQ(zpm::test::message_boxes()[0].title, "Zarno-Execution");
    EXPECT_EQ(engine_args(), "-f\n");
    EXPECT_EQ(zt::read_bytes(fixture.instdir_file("ZARNO.ERR")), "stderr text\n");  // made anew
  }
}

TEST_F(engine_run_test, ShowExecAddsItsBoxAndLogKeepsFourLinesPerStart) {
  open();
  fake_engine(0);
  // Preferences are set after open(), because opening the main dialog resets the shell's state and
  // reads the preferences again from the profile.
  shell().preferences.show_exec = 1;
  shell().preferences.log = 1;
  tick(SHL_P2_NEW, true);
  // Each start shows the result box and then the reminder to close the window, so two starts need
  // four answers, and index 1 below is the reminder of the first start.
  zpm::test::answer_message_boxes({MBID_OK, MBID_OK, MBID_OK, MBID_OK});
  menu(SHL_MN_START);
  menu(SHL_MN_START);
  ASSERT_EQ(box_texts().size(), 4u);
  EXPECT_EQ(box_texts()[1], "Please close Zarno-Window yourself !!");
  const std::string rule(39, '-');
  // An entry is rule, heading, command line and rule, each ended by CR LF. The command line keeps
  // a blank after its last word, and the file must hold two entries because the second start
  // appends to the first.
  const std::string entry = rule + "\r\nRunning zarno as follows:\r\nD:\\zarno\\zarno -f -n 4 \r\n" + rule + "\r\n";
  EXPECT_EQ(zt::read_bytes(fixture.tree / "ZNSHELL.LOG"), entry + entry);
}

// Show_Exec: the engine runs in a terminal window of its own, kept open by
// the holder; a stand-in terminal on PATH records its arguments and runs
// what follows -e, as the real one does.
TEST_F(engine_run_test, ShowExecRunsTheEngineInATerminalWindowThatReportsItsStatus) {
  open();
  fake_engine(5);
  const std::string bin = fixture.tree / "bin";
  ASSERT_TRUE(zt::make_dirs(bin));
  // The script writes one argument a line, so a later search with a newline on both sides matches
  // a whole argument and not part of one. It then shifts past -e and replaces itself with the
  // rest, sending standard output to window.txt, where the closing line can be read.
  ASSERT_TRUE(zt::write_bytes(bin + "/xterm",
                              "#!/bin/sh\n: > \"" + bin + "/terminal.txt\"\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + bin + "/terminal.txt\"; done\n"
                              "while [ \"$1\" != -e ]; do shift; done\nshift\nexec \"$@\" > \"" + bin + "/window.txt\"\n"));
  ASSERT_EQ(::chmod((bin + "/xterm").c_str(), 0755), 0);
  ASSERT_TRUE(zt::write_bytes(fixture.instdir_file("znrun"), zt::read_bytes(std::string(ZARNO_BIN_DIR) + "/znrun")));
  ASSERT_EQ(::chmod(fixture.instdir_file("znrun").c_str(), 0755), 0);
  const std::string saved_path = std::getenv("PATH");
  setenv("PATH", (bin + ":" + saved_path).c_str(), 1);
  shell().preferences.show_exec = 1;
  tick(SHL_P2_SPECIAL, true);
  zpm::test::answer_message_boxes({MBID_OK, MBID_OK});
  menu(SHL_MN_START);
  setenv("PATH", saved_path.c_str(), 1);

  EXPECT_EQ(engine_args(), "-f\n-S\n");
  ASSERT_EQ(box_texts().size(), 2u);
  EXPECT_EQ(box_texts()[0], "Error while executing Zarno !!\nErrorcode is 5");
  EXPECT_EQ(box_texts()[1], "Please close Zarno-Window yourself !!");
  // The engine's error output still lands in ZARNO.ERR, although the engine now runs below the
  // terminal and the holder.
  EXPECT_EQ(zt::read_bytes(fixture.instdir_file("ZARNO.ERR")), "stderr text\n");
  // The terminal gets the holder, the status channel, the error file and
  // then the engine's own words, each one argument.
  const std::string terminal = zt::read_bytes(bin + "/terminal.txt");
  const std::string holder = fixture.instdir_file("znrun");
  const std::string err_file = fixture.instdir_file("ZARNO.ERR");
  const std::string engine = fixture.instdir_file("zarno");
  // A result of 0 from rfind with start position 0 means that the text begins with these words.
  ASSERT_EQ(terminal.rfind("-T\nZarno\n-fn\nfixed\n-geometry\n", 0), 0u) << terminal;
  EXPECT_NE(terminal.find("\n-e\n" + holder + "\n"), std::string::npos) << terminal;
  // The closing line comes from the language library, and the window shows it.
  EXPECT_NE(zt::read_bytes(bin + "/window.txt").find("-- Press Enter to close this window --"), std::string::npos);
  EXPECT_NE(terminal.find("\n" + err_file + "\nPress Enter to close this window\n" + engine + "\n-f\n-S\n"),
            std::string::npos)
      << terminal;
}

// The run's window opens over the shell's window and wholly on the screen,
// wherever the shell stands.
TEST_F(engine_run_test, RunWindowOpensOverTheShellOnTheScreen) {
  open();
  const LONG screen_cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG screen_cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  SWP shell_pos{};
  WinQueryWindowPos(dlg, &shell_pos);
  // The second row leaves only a corner of the shell visible: its left edge is 100 from the right
  // border, and with y at 100 - cy its upper edge is 100 above the bottom. A run window simply
  // centred on the shell would leave the screen there.
  const struct {
    const char* where;
    LONG x, y;  // of the shell, from the bottom left
  } rows[] = {
      {"centre", (screen_cx - shell_pos.cx) / 2, (screen_cy - shell_pos.cy) / 2},
      {"bottom right, partly off the screen", screen_cx - 100, -shell_pos.cy + 100},
      {"top left", 0, screen_cy - shell_pos.cy},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.where);
    // Only SWP_MOVE is given, so the two zeros for the size are ignored and the shell keeps its
    // width and height.
    WinSetWindowPos(dlg, 0, r.x, r.y, 0, 0, SWP_MOVE);
    SWP shell{};
    WinQueryWindowPos(dlg, &shell);
    const os2::terminal_window w = run_window(dlg);
    EXPECT_EQ(w.title, "Zarno");
    EXPECT_EQ(w.closing_prompt, "Press Enter to close this window");
    EXPECT_GE(w.left, 0);
    EXPECT_GE(w.top, 0);
    EXPECT_LE(w.left + os2::terminal_width, screen_cx);
    EXPECT_LE(w.top + os2::terminal_height, screen_cy);
    // Over the shell: the two overlap.
    const LONG shell_top = screen_cy - (shell.y + shell.cy);
    // Two spans overlap when each begins before the other ends, checked across and then down. The
    // shell's y counts up from the bottom of the screen and the run window's top counts down,
    // hence the conversion: on a screen 768 high, a shell with y 100 and height 400 has its top at
    // 268.
    EXPECT_LT(w.left, shell.x + shell.cx);
    EXPECT_GT(w.left + os2::terminal_width, shell.x);
    EXPECT_LT(w.top, shell_top + shell.cy);
    EXPECT_GT(w.top + os2::terminal_height, shell_top);
  }
}

TEST_F(engine_run_test, AlternativeListAsksForNameAndTitle) {
  open();
  fake_engine(0);
  tick(SHL_P2_ALT, true);
  // The handler is registered before the menu command, because the dialog comes up while Start is
  // being handled and menu() returns only after that.
  zpm::test::when_dialog(SHL_DLG_ALTLIST, [](HWND d) {
    zpm::test::type_text(WinWindowFromID(d, SHL_AL_NAME), "ALT.LST");
    zpm::test::type_text(WinWindowFromID(d, SHL_AL_TITLE), "Weekly news");
    zpm::test::click(d, SHL_ID_HELP);  // ignored: only OK ends it
    zpm::test::click(d, DID_OK);
  });
  zpm::test::answer_message_boxes({MBID_OK});
  menu(SHL_MN_START);
  // The title stays on one line of the record, so the blank in it did not split it into two
  // arguments.
  EXPECT_EQ(engine_args(), "-f\n-A\nALT.LST\n-H\nWeekly news\n");
}

TEST_F(engine_run_test, AfterARunResetShowsTheToggleAsInTheRun) {
  open();
  fake_engine(0);
  tick(SHL_P3_RESOLUTION, true);
  tick(SHL_P4_VIRUS_KILL, true);
  // The first answer closes the result box of the run, the second agrees to the Reset.
  zpm::test::answer_message_boxes({MBID_OK, MBID_YES});
  menu(SHL_MN_START);
  EXPECT_EQ(engine_args(), "-f\n-p\n-K\n");
  // This change comes after the run, so Reset has something to undo: the box was ticked at Start,
  // is cleared here and must be ticked again. The second toggle is left alone and must survive the
  // Reset.
  tick(SHL_P3_RESOLUTION, false);
  menu(SHL_MN_RESET);
  EXPECT_TRUE(ticked(SHL_P3_RESOLUTION));
  EXPECT_TRUE(ticked(SHL_P4_VIRUS_KILL));
}

TEST_F(engine_run_test, EngineThatCannotStartIsReportedWithoutWaiting) {
  open();
  zpm::test::answer_message_boxes({MBID_OK});
  menu(SHL_MN_START);  // no engine in the installation directory
  ASSERT_EQ(box_texts().size(), 1u);
  // Only the beginning is compared, so the test does not fix which error code follows when the
  // engine cannot be started.
  EXPECT_EQ(box_texts()[0].rfind("Error while executing Zarno !!", 0), 0u);
}

TEST_F(engine_run_test, BoardNumbersAndNamesCannotBecomeCommands) {
  // The name is changed before open(), which writes the tree that the shell then reads.
  fixture.tree.areas[0].name = "x; touch pwned";
  open();
  fake_engine(0);
  shell().options.alternative_name = "a;touch$(x)";
  tick(SHL_P2_ALT, true);
  zpm::test::when_dialog(SHL_DLG_ALTLIST, [](HWND d) { zpm::test::click(d, DID_OK); });
  zpm::test::answer_message_boxes({MBID_OK});
  menu(SHL_MN_START);
  // The semicolon and $(x) arrive as plain characters in a single argument, which shows that no
  // command shell interpreted them. The empty title adds no word, so -H is the last one.
  EXPECT_EQ(engine_args(), "-f\n-A\na;touch$(x)\n-H\n");
  // The current directory is the root of the tree, so a touch that did run would have left its
  // file here.
  EXPECT_FALSE(zt::file_exists(fixture.tree / "pwned"));
}

// The lines the shell builds, run by the real engine on the tree.
TEST_F(engine_run_test, RealEngineAcceptsTheBuiltLines) {
  struct row {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(shell_options&);
    int exit_code;
  };
  // The last two rows differ only in the title: with a name but no title the engine is expected to
  // end with 5.
  const row rows[] = {
      {"initial", [](shell_options&) {}, 0},
      {"lists and statistic",
       [](shell_options& o) { o.special_list = o.news_list = o.top_statistic = 1, o.news_days = 7; }, 0},
      {"range", [](shell_options& o) { o.use_range = 1, o.tracked_start = 1, o.tracked_end = 12; }, 0},
      {"selection", [](shell_options& o) { o.use_selection = 1, o.selected[0] = o.selected[2] = 1; }, 0},
      {"exclusion",
       [](shell_options& o) { o.use_selection = 1, o.selection_mode = 0, o.selected[1] = 1; }, 0},
      {"toggles and run switches",
       [](shell_options& o) {
         o.current.fill(1);
         o.reset_counters = o.ignore_last_run = o.ignore_delay = o.rescan_pictures = 1;
       },
       0},
      {"alternative list",
       [](shell_options& o) { o.alternative_list = 1, o.alternative_name = "ALT.LST", o.alternative_title = "Weekly news"; },
       0},
      {"alternative list without title",
       [](shell_options& o) { o.alternative_list = 1, o.alternative_name = "ALT.LST"; }, 5},
  };
  ASSERT_TRUE(fixture.tree.write());
  // These are the numbers of the three boards the fixture adds, in the same order, so the selected
  // indexes 0 and 2 stand for boards 1 and 12.
  const std::vector<std::int16_t> numbers = {1, 7, 12};
  for (const row& r : rows) {
    // Fresh options for each row keep the settings of one row from reaching the next.
    shell_options o;
    r.set(o);
    engine_command_line line = build_command_line(o, toggle_values{}, numbers, "D:\\zarno");
    zt::run_output out = fixture.tree.run_zarno(line.words);
    EXPECT_EQ(out.exit_code, r.exit_code) << r.what << ": " << line.options << "\n" << out.out << out.err;
    // The list is headed by the whole title, blanks and all.
    if (!o.alternative_title.empty()) {
      EXPECT_NE(zt::read_bytes(fixture.tree.root() + "/ALT.LST").find(o.alternative_title), std::string::npos)
          << r.what;
    }
  }
}

// Numbers typed into the range spins: the page shows what the engine gets,
// whether the field was left before Start or not.
struct typed_range {
  const char* name;
  const char* end_text;
  const char* start_text;
  // When false, Start is chosen while the typed text still stands in the field, so the start
  // command itself has to bring the number into range.
  bool leave_start;
  const char* shown_start;
  const char* shown_end;
  // The end of the range follows -s and the start follows -o, so a page showing 49 and 50 gives -s
  // 50 -o 49.
  const char* args;
};

class typed_range_test : public shell_session, public ::testing::WithParamInterface<typed_range> {};

TEST_P(typed_range_test, PageShowsWhatTheEngineGets) {
  const typed_range& c = GetParam();
  open();
  fake_engine(0);
  tick(SHL_P1_USE_RANGE, true);
  const HWND start = WinWindowFromID(page_of(SHL_P1_START), SHL_P1_START);
  const HWND end = WinWindowFromID(page_of(SHL_P1_END), SHL_P1_END);
  // The end is typed and left first, so that its value already limits the start: with the end at
  // 50, a typed start of 70 becomes 49.
  zpm::test::type_text(end, c.end_text);
  zpm::test::leave_field(end);
  zpm::test::type_text(start, c.start_text);
  if (c.leave_start) zpm::test::leave_field(start);
  zpm::test::answer_message_boxes({MBID_OK});
  menu(SHL_MN_START);
  char shown[16] = {};
  WinQueryWindowText(start, sizeof shown, shown);
  EXPECT_STREQ(shown, c.shown_start);
  WinQueryWindowText(end, sizeof shown, shown);
  EXPECT_STREQ(shown, c.shown_end);
  EXPECT_EQ(engine_args(), c.args);
}

// In EndBelowStart the start still has its initial 1, so a typed end of 1 is raised to 2. An end
// of 900 is cut to the highest number, 800. The text x7 ends as 1, which is both the initial value
// and the lower limit, so that row does not tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, typed_range_test,
    ::testing::Values(
        typed_range{"StartAboveEndLeft", "50", "70", true, "49", "50", "-f\n-s\n50\n-o\n49\n"},
        typed_range{"StartAboveEndNotLeft", "50", "70", false, "49", "50", "-f\n-s\n50\n-o\n49\n"},
        typed_range{"EndBelowStart", "1", "1", true, "1", "2", "-f\n-s\n2\n-o\n1\n"},
        typed_range{"EndAboveHighest", "900", "12", true, "12", "800", "-f\n-s\n800\n-o\n12\n"},
        typed_range{"StartNotANumber", "30", "x7", true, "1", "30", "-f\n-s\n30\n-o\n1\n"},
        typed_range{"InRange", "20", "10", false, "10", "20", "-f\n-s\n20\n-o\n10\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
