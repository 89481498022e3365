// Runs a program with exact arguments and a changed environment and
// captures what it printed.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zt {

struct run_output {
  int exit_code = -1;   // exit status; -1 when it did not start or was killed
  std::string out;      // standard output
  std::string err;      // standard error
};

struct run_setup {
  std::string work_dir;   // Linux directory to start in; "" = the current one
  // Variables to set (a value) or to remove (nullopt); the rest is inherited.
  std::map<std::string, std::optional<std::string>> env;
  std::string input;      // standard input; empty = /dev/null
  // The program leads a process group of its own, which takes in the
  // programs it starts (see running_program::kill_group).
  bool own_process_group = false;
};

// argv[0] is the program's path. Waits for the end.
run_output run_program(const std::vector<std::string>& argv, const run_setup& setup = {});

// The bytes of `member` of the zip archive `archive` (unzip -p); "" when
// it cannot be read.
std::string unzip_member(const std::string& archive, const std::string& member);

// A program left running while the test does something else; its standard
// input is a pipe that stays open until finish() (setup.input is sent first).
class running_program {
 public:
  running_program() = default;
  ~running_program();  // finishes the program when still running
  running_program(const running_program&) = delete;
  running_program& operator=(const running_program&) = delete;

  bool start(const std::vector<std::string>& argv, const run_setup& setup = {});
  // Writes to its standard input.
  bool send(const std::string& text);
  // What it has written to standard output so far.
  std::string output_so_far() const;
  // Closes its standard input and waits for its end.
  run_output finish();
  // Kills the program and every process of its group at once, as a service
  // stop or a power cut does, and returns when all of them are gone.
  // Needs setup.own_process_group.
  run_output kill_group();

 private:
  int pid_ = -1;
  int input_fd_ = -1;
  std::string scratch_;
};

}  // namespace zt
