/*
 * Runs child programs by fork and execve with their output sent to files in a scratch directory,
 * which are read back once the child has ended. run_program does it all in one call, while
 * running_program spreads it over start, send and output_so_far, ended by finish or kill_group.
 * Both start the child through spawn; collect reaps it, except in kill_group, which waits for the
 * whole group itself. In running_program a pid_ of -1 means there is no child to wait for.
 */
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "temp_dir.h"

extern char** environ;

namespace zt {

namespace {

// The environment of the child: ours with the setup's changes.
std::vector<std::string> child_environment(const run_setup& setup) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    std::string text(*entry);
    std::string name = text.substr(0, text.find('='));
    // A name set to nullopt is dropped here and not added back below, which is how a variable gets
    // removed. A name with a value is also skipped here, so the child never sees it twice.
    if (setup.env.find(name) == setup.env.end()) result.push_back(text);
  }
  for (const auto& [name, value] : setup.env)
    if (value) result.push_back(name + "=" + *value);
  return result;
}

// Forks and execs with output into files under `scratch`; standard input
// from `input_fd` (or /dev/null when -1). Returns the child's id or -1.
int spawn(const std::vector<std::string>& argv, const run_setup& setup, const std::string& scratch,
          int input_fd) {
  if (argv.empty()) return -1;
  const std::string out_path = scratch + "/out", err_path = scratch + "/err";
  // The strings and pointer arrays are built before the fork, leaving the child little more than
  // system calls. Neither string vector may change once its pointers are taken.
  std::vector<std::string> env = child_environment(setup);
  std::vector<char*> env_ptrs, arg_ptrs;
  for (auto& e : env) env_ptrs.push_back(e.data());
  env_ptrs.push_back(nullptr);
  std::vector<std::string> args = argv;
  for (auto& a : args) arg_ptrs.push_back(a.data());
  arg_ptrs.push_back(nullptr);

  pid_t pid = fork();
  // Parent and child both set the group, so it exists whichever runs first and kill_group can
  // signal it as soon as spawn has returned.
  if (pid > 0 && setup.own_process_group) setpgid(pid, pid);
  if (pid != 0) return pid < 0 ? -1 : pid;
  if (setup.own_process_group) setpgid(0, 0);
  int in = input_fd >= 0 ? input_fd : open("/dev/null", O_RDONLY);
  int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (in < 0 || out < 0 || err < 0) _exit(127);
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  if (!setup.work_dir.empty() && chdir(setup.work_dir.c_str()) != 0) _exit(127);
  // No PATH search takes place, and execve returns only on failure, so 127 reports a program that
  // could not be run.
  execve(arg_ptrs[0], arg_ptrs.data(), env_ptrs.data());
  _exit(127);
}

run_output collect(int pid, const std::string& scratch) {
  run_output result;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  // A child ended by a signal keeps the default exit code of -1.
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  result.out = read_bytes(scratch + "/out");
  result.err = read_bytes(scratch + "/err");
  return result;
}

}  // namespace

run_output run_program(const std::vector<std::string>& argv, const run_setup& setup) {
  // Output goes to files, so a chatty program can never block on a full pipe.
  temp_dir scratch;
  int input_fd = -1;
  if (!setup.input.empty()) {
    const std::string in_path = scratch / "in";
    if (!write_bytes(in_path, setup.input)) return {};
    input_fd = open(in_path.c_str(), O_RDONLY);
  }
  int pid = spawn(argv, setup, scratch.path(), input_fd);
  if (input_fd >= 0) close(input_fd);
  if (pid < 0) return {};
  return collect(pid, scratch.path());
}

running_program::~running_program() {
  if (pid_ >= 0) finish();
}

bool running_program::start(const std::vector<std::string>& argv, const run_setup& setup) {
  char pattern[] = "/tmp/zt-run-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return false;
  scratch_ = pattern;
  int fds[2];
  if (pipe(fds) != 0) return false;
  // If the child inherited the write end, it would never see the end of its own input after finish
  // closes ours.
  fcntl(fds[1], F_SETFD, FD_CLOEXEC);
  // Processes of the group orphaned by a kill become ours, so that
  // kill_group can wait for each of them.
  if (setup.own_process_group) prctl(PR_SET_CHILD_SUBREAPER, 1);
  pid_ = spawn(argv, setup, scratch_, fds[0]);
  close(fds[0]);
  input_fd_ = fds[1];
  if (pid_ < 0) return false;
  return setup.input.empty() || send(setup.input);
}

bool running_program::send(const std::string& text) {
  // Writing to a program that has already ended now makes write fail instead of killing the test.
  // The setting holds for the whole process.
  signal(SIGPIPE, SIG_IGN);
  return input_fd_ >= 0 &&
         write(input_fd_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::string running_program::output_so_far() const { return read_bytes(scratch_ + "/out"); }

run_output running_program::kill_group() {
  run_output result;
  if (pid_ < 0) return result;
  kill(-pid_, SIGKILL);
  for (;;) {
    int status = 0;
    const pid_t gone = waitpid(-pid_, &status, 0);
    if (gone < 0 && errno == EINTR) continue;
    if (gone < 0) break;  // none of the group is left
    // The other members are only reaped; the leader's code counts, and only if it had exited
    // before the kill reached it.
    if (gone == pid_ && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  }
  // Cleared so that finish does not wait for a child already reaped. The output is read first
  // because finish removes the scratch directory.
  pid_ = -1;
  result.out = read_bytes(scratch_ + "/out");
  result.err = read_bytes(scratch_ + "/err");
  finish();
  return result;
}

run_output running_program::finish() {
  // Closing comes before waiting: a program that reads to the end of its input would otherwise
  // never stop.
  if (input_fd_ >= 0) close(input_fd_);
  input_fd_ = -1;
  run_output result;
  if (pid_ >= 0) result = collect(pid_, scratch_);
  pid_ = -1;
  std::error_code ignored;
  if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
  return result;
}

std::string unzip_member(const std::string& archive, const std::string& member) {
  return run_program({"/usr/bin/unzip", "-p", archive, member}).out;
}

}  // namespace zt
