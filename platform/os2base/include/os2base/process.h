// Starting other programs: the command processor stand-in.
//
// Commands from the profile ("unzip -o %s") are templates: each "%s" is
// filled with one argument, shell-quoted, so a file name can never add a
// command, an option or a redirection. The command runs through
// $COMSPEC (default /bin/sh) as "COMSPEC -c command" with standard input
// from /dev/null.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace os2 {

// 'text' as one argument for /bin/sh: single-quoted, embedded quotes
// escaped.
std::string shell_quote(std::string_view text);

// Fills the template: the n-th "%s" takes args[n] quoted, with "./" put in
// front of an argument that begins with '-' so that it cannot be taken for
// an option; "%%" is '%'; missing arguments fill as empty quoted strings,
// extra ones are ignored.
std::string fill_command(std::string_view command_template,
                         const std::vector<std::string>& args);

// `text` as a template fill_command takes literally: every '%' doubled, so
// that a '%' of a configured command is never a place for an argument.
std::string literal_template(std::string_view text);

struct run_result {
  // stopped: ended by its run_options' limits (see there).
  enum class outcome { exited, not_started, signalled, stopped };
  outcome how = outcome::not_started;
  int code = -1;  // exit status, or the signal number
  bool ok() const { return how == outcome::exited && code == 0; }
};

struct run_options {
  std::string work_dir;       // Linux directory to run in; "" = current
  // A held directory to run in instead (held_work_dir::handle()); -1 for
  // none. The child starts there whatever its path has become.
  int work_dir_handle = -1;
  bool discard_output = true; // standard output and error to /dev/null
  std::string stderr_file;    // when set (Linux path): error output goes there, created anew
  // Limits of what the command may do; a command ended by one of them is
  // `stopped`. Not 0: no file it writes may grow beyond this many bytes.
  std::uint64_t max_file_bytes = 0;
  // When set: asked a few times a second while the command runs; false
  // ends the command and every program it started.
  std::function<bool()> keep_running;
};

// Runs one command line through the command processor and waits for it.
// not_started when the command processor cannot be started, and also when
// it exits with 127 or 126, its word for a command it could not find or
// execute (code keeps that number).
run_result run_command(const std::string& command_line, const run_options& options = {});

// Runs a program with these exact arguments (no command processor) and
// waits for it. argv[0] is the program's Linux path.
run_result run_program(const std::vector<std::string>& argv, const run_options& options = {});

// The terminal that shows a program's run in a window of its own, and the
// holder (znrun, beside the program) that keeps the window open after the
// run and reports the program's exit status through status_fd.
inline constexpr const char* terminal_program = "xterm";
inline constexpr const char* window_holder = "znrun";

// The terminal window a run is shown in. Placed, it opens with a fixed
// font of 80 columns and 24 lines, terminal_width x terminal_height pixels
// without the window manager's frame.
struct terminal_window {
  std::string title;
  int left = -1, top = -1;     // its top left corner on the screen; -1: where the window manager puts it
  std::string closing_prompt;  // UTF-8, shown when the run has ended; "" for the holder's own English one
};
inline constexpr int terminal_width = 484, terminal_height = 316;

// The terminal's argument vector for run_program_in_window: the program
// and its arguments reach the holder as separate words, never a command
// line.
std::vector<std::string> window_command(const std::vector<std::string>& argv, const terminal_window& window,
                                        int status_fd, const std::string& error_file);

// Runs a program with these exact arguments in a terminal window of its
// own, its output shown live, its error output also written to
// options.stderr_file, and waits for the program's end (not the window's:
// the window stays until the sysop closes it). Without the terminal or the
// holder it runs as run_program does, output not discarded.
run_result run_program_in_window(const std::vector<std::string>& argv, const terminal_window& window,
                                 const run_options& options = {});

// Starts a command through the command processor without waiting.
bool start_command(const std::string& command_line, const run_options& options = {});

}  // namespace os2
