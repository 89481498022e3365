/*
 * Runs real shell commands and programs in a scratch directory and checks what came of them. A
 * command line is built by fill_command from a template and arguments, then handed to run_command,
 * which waits and returns how the command ended together with a code; start_command does not wait.
 * The files a command leaves behind are the evidence: a small recorder script stores its
 * arguments, and other commands leave marks in the work directory.
 */
#include "os2base/process.h"

#include <signal.h>

#include <chrono>
#include <thread>

#include "test_support.h"

namespace {

using os2_test::exists_raw;
using os2_test::names_in;
using os2_test::read_raw;
using os2_test::write_raw;
using outcome = os2::run_result::outcome;

class process : public os2_test::scratch_dir {
 protected:
  void SetUp() override {
    scratch_dir::SetUp();
    std::filesystem::create_directories(path("work"));
    // Stands in for an unpacker: records the arguments it was given, each
    // followed by a NUL, so the test sees exactly how the name arrived.
    tool = path("recorder");
    // printf repeats its format for each argument, so the single argument a b gives 1, NUL, a b,
    // NUL.
    write_raw(tool, "#!/bin/sh\nprintf '%s\\0' \"$#\" \"$@\" > \"" + path("argv") + "\"\n");
    chmod(tool.c_str(), 0755);
  }
  // The arguments the recorder saw, the count first.
  std::vector<std::string> recorded() {
    std::string raw = read_raw(path("argv"));
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Cuts at each NUL, so an empty argument or one holding a line break stays one entry.
    for (std::size_t nul; (nul = raw.find('\0', start)) != std::string::npos; start = nul + 1) {
      parts.push_back(raw.substr(start, nul - start));
    }
    return parts;
  }
  std::string tool;
};

// The expected texts show the rules. A quote inside a name closes the quoting, adds an escaped
// quote and opens it again, so it's becomes 'it'\''s'. A name starting with a dash gets ./ in
// front so that the tool cannot take it for an option. %% gives one percent sign, while %d and a
// lone % at the end stay as they are.
TEST_F(process, fill_command_quotes_every_argument) {
  struct row {
    const char* templ;
    std::vector<std::string> args;
    const char* expected;
  } rows[] = {
      {"unzip -o %s", {"FILE.ZIP"}, "unzip -o 'FILE.ZIP'"},
      {"arj e %s %s", {"a b.arj", "C:\\TMP\\"}, "arj e 'a b.arj' 'C:\\TMP\\'"},
      {"x %s", {"it's"}, "x 'it'\\''s'"},
      {"x %s", {"-o.zip"}, "x './-o.zip'"},
      {"x %s %s", {"one"}, "x 'one' ''"},       // missing argument
      {"x %s", {"one", "two"}, "x 'one'"},      // extra argument
      {"100%% %s", {"a"}, "100% 'a'"},
      {"%d %", {"a"}, "%d %"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(os2::fill_command(r.templ, r.args), r.expected) << r.templ;
  }
}

TEST_F(process, hostile_names_reach_the_tool_as_one_argument) {
  struct row {
    std::string name;
    std::string seen;  // what the tool must get
  } rows[] = {
      {"a;touch X;.zip", "a;touch X;.zip"},
      {"$(touch X).zip", "$(touch X).zip"},
      {"$(id).zip", "$(id).zip"},
      {"`touch X`.zip", "`touch X`.zip"},
      {"-o.zip", "./-o.zip"},
      {"two\nlines.zip", "two\nlines.zip"},
      {"it's >X.zip", "it's >X.zip"},
      {"a b  c.zip", "a b  c.zip"},
      {"\\\"*?.zip", "\\\"*?.zip"},
  };
  os2::run_options in_work;
  in_work.work_dir = path("work");
  for (const auto& r : rows) {
    // Removes the last row's record so that it cannot pass for this row's.
    std::filesystem::remove(path("argv"));
    std::string command = os2::fill_command(tool + " %s", {r.name});
    os2::run_result result = os2::run_command(command, in_work);
    EXPECT_TRUE(result.ok()) << r.name;
    EXPECT_EQ(recorded(), (std::vector<std::string>{"1", r.seen})) << r.name;
    // The work directory is where touch X or >X.zip would have left a file had the shell acted on
    // the name.
    EXPECT_TRUE(names_in(path("work")).empty()) << r.name;  // nothing else ran
  }
}

// A missing tool shows up in two ways: through the shell it is exit code 127, reported as
// not_started with that code, while a program or work directory that does not exist gives -1. For
// signalled the code is the signal number.
TEST_F(process, outcomes_are_told_apart) {
  struct row {
    const char* what;
    std::function<os2::run_result()> run;
    outcome how;
    int code;
  } rows[] = {
      {"success", [] { return os2::run_command("exit 0"); }, outcome::exited, 0},
      {"failure", [] { return os2::run_command("exit 3"); }, outcome::exited, 3},
      {"killed", [] { return os2::run_command("kill -9 $$"); }, outcome::signalled, SIGKILL},
      {"no such tool", [] { return os2::run_command("/nonexistent/unzip -t x"); }, outcome::not_started, 127},
      {"program exits", [] { return os2::run_program({"/bin/sh", "-c", "exit 4"}); }, outcome::exited, 4},
      {"program killed", [] { return os2::run_program({"/bin/sh", "-c", "kill -TERM $$"}); },
       outcome::signalled, SIGTERM},
      {"no such program", [] { return os2::run_program({"/nonexistent/tool"}); }, outcome::not_started, -1},
      {"not executable", [this] { return os2::run_program({path("argv_missing")}); }, outcome::not_started, -1},
      {"bad work dir", [this] {
         os2::run_options o;
         o.work_dir = path("missing");
         return os2::run_command("exit 0", o);
       }, outcome::not_started, -1},
  };
  for (const auto& r : rows) {
    os2::run_result got = r.run();
    EXPECT_EQ(static_cast<int>(got.how), static_cast<int>(r.how)) << r.what;
    EXPECT_EQ(got.code, r.code) << r.what;
  }
  // Set after the rows because they need a working shell; from here run_command and start_command
  // have none to start.
  os2_test::scoped_env comspec("COMSPEC", path("no_shell"));
  EXPECT_EQ(os2::run_command("exit 0").how, outcome::not_started);
  EXPECT_FALSE(os2::start_command("exit 0"));
}

TEST_F(process, directory_input_and_error_output) {
  os2::run_options o;
  o.work_dir = path("work");
  o.stderr_file = path("errors.txt");
  os2::run_result r = os2::run_command("pwd > where; cat > input; echo oops >&2", o);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(read_raw(path("work/where")), path("work") + "\n");
  EXPECT_EQ(read_raw(path("work/input")), "");  // standard input is empty, never the terminal
  EXPECT_EQ(read_raw(path("errors.txt")), "oops\n");
}

// A command held within limits: a file may not grow beyond max_file_bytes,
// and keep_running saying no stops the command with whatever it started
// (the grandchild here would write for a long while).
TEST_F(process, limits_stop_a_command) {
  os2::run_options o;
  o.work_dir = path("work");
  o.max_file_bytes = 4096;
  os2::run_result r = os2::run_command("head -c 10000 /dev/zero > big", o);
  EXPECT_EQ(static_cast<int>(r.how), static_cast<int>(outcome::stopped));
  EXPECT_LE(std::filesystem::file_size(path("work/big")), 4096u);
  // The limit itself is allowed: 4096 bytes fit, the 10000 above do not.
  r = os2::run_command("head -c 4096 /dev/zero > fits", o);
  EXPECT_TRUE(r.ok());

  os2::run_options watched;
  watched.work_dir = path("work");
  // Says no once the mark exists, so the grandchild is known to have been running when the stop
  // came.
  watched.keep_running = [this] { return !exists_raw(path("work/started")); };
  // The closing true keeps the outer shell from replacing itself with the inner one, so the loop
  // really runs in a grandchild.
  r = os2::run_command("sh -c 'echo x > grows; touch started; while :; do echo x >> grows; sleep 0.01; done'; true",
                       watched);
  EXPECT_EQ(static_cast<int>(r.how), static_cast<int>(outcome::stopped));
  // Nothing of the group writes on.
  const auto size = std::filesystem::file_size(path("work/grows"));
  // The loop adds a line about every 10 ms, so a survivor would show in this time.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(std::filesystem::file_size(path("work/grows")), size);

  // A watcher that keeps agreeing must not disturb a command that ends by itself.
  watched.keep_running = [] { return true; };
  EXPECT_TRUE(os2::run_command("sleep 0.1", watched).ok());
}

TEST_F(process, start_command_does_not_wait) {
  os2::run_options o;
  o.work_dir = path("work");
  ASSERT_TRUE(os2::start_command("touch started", o));
  // The command runs on its own: wait for its mark (the bound, a minute,
  // only ends a test whose command never ran).
  for (int i = 0; i < 6000 && !exists_raw(path("work/started")); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(exists_raw(path("work/started")));
}

}  // namespace
