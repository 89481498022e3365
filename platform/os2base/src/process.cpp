// Starting other programs, directly or through the command processor.
#include "os2base/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "tree/fs_identity.h"
#include "wait_status.h"

namespace os2 {

namespace {

// Everything the child needs, prepared before fork(): between fork() and
// exec() the child may only make async-signal-safe calls.
struct launch {
  std::vector<std::string> args;
  std::vector<char*> argv;
  const run_options* options = nullptr;
  bool new_session = false;
  pid_t parent = getpid();

  explicit launch(std::vector<std::string> a, const run_options& o) : args(std::move(a)), options(&o) {
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
  }
};

std::string command_processor() {
  const char* comspec = std::getenv("COMSPEC");
  return comspec != nullptr && *comspec != '\0' ? comspec : "/bin/sh";
}

[[noreturn]] void report_and_exit(int report_fd) {
  int err = errno;
  ssize_t ignored = write(report_fd, &err, sizeof err);
  (void)ignored;
  _exit(127);
}

bool redirect(const char* path, int flags, int target) {
  int fd = open(path, flags | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = dup2(fd, target) == target;
  close(fd);
  return ok;
}

[[noreturn]] void become_child(const launch& l, int report_fd) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGCHLD, SIGXFSZ}) sigaction(sig, &dfl, nullptr);
  if (l.new_session) setsid();
  const run_options& o = *l.options;
  if (o.keep_running) {
    // A group of its own, so that stopping it reaches every program it
    // started; and it goes when we go, rather than running on unwatched.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != l.parent) _exit(127);
  }
  if (o.max_file_bytes != 0) {
    const rlimit limit{o.max_file_bytes, o.max_file_bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) report_and_exit(report_fd);
  }
  if (!redirect("/dev/null", O_RDONLY, STDIN_FILENO)) report_and_exit(report_fd);
  if (o.discard_output && (!redirect("/dev/null", O_WRONLY, STDOUT_FILENO) ||
                           !redirect("/dev/null", O_WRONLY, STDERR_FILENO))) {
    report_and_exit(report_fd);
  }
  if (!o.stderr_file.empty() &&
      !redirect(o.stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO)) {
    report_and_exit(report_fd);
  }
  if (o.work_dir_handle >= 0 && fchdir(o.work_dir_handle) != 0) report_and_exit(report_fd);
  if (o.work_dir_handle < 0 && !o.work_dir.empty() && chdir(o.work_dir.c_str()) != 0) {
    report_and_exit(report_fd);
  }
  execv(l.argv[0], l.argv.data());
  report_and_exit(report_fd);
}

// Reads the child's report: true when it said exec failed.
bool exec_failed(int read_fd) {
  int err = 0;
  ssize_t n;
  do {
    n = read(read_fd, &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  return n > 0;
}

bool wait_for(pid_t pid, int& status) {
  pid_t r;
  do {
    r = waitpid(pid, &status, 0);
  } while (r < 0 && errno == EINTR);
  return r == pid;
}

// Waits for the child, asking keep_running between looks; when it says
// no, the child's whole group is killed. true in `stopped` then.
bool watch_and_wait(pid_t pid, const std::function<bool()>& keep_running, int& status,
                    bool& stopped) {
  const timespec pause{0, 50 * 1000 * 1000};
  for (;;) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return true;
    if (r < 0 && errno != EINTR) return false;
    if (!keep_running()) {
      kill(-pid, SIGKILL);
      stopped = true;
      return wait_for(pid, status);
    }
    nanosleep(&pause, nullptr);
  }
}

run_result run_and_wait(const launch& l) {
  // The tools work on the run's own copies, as the run itself, whoever's
  // place it works meanwhile.
  const as_the_run_itself run_side;
  run_result result;
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return result;
  pid_t pid = fork();
  if (pid < 0) {
    close(report[0]);
    close(report[1]);
    return result;
  }
  if (pid == 0) {
    close(report[0]);
    become_child(l, report[1]);
  }
  close(report[1]);
  const run_options& o = *l.options;
  // Set here as well, so that the group exists before it may be killed.
  if (o.keep_running) setpgid(pid, pid);
  bool failed = exec_failed(report[0]);
  close(report[0]);
  int status = 0;
  bool stopped = false;
  const bool waited = o.keep_running ? watch_and_wait(pid, o.keep_running, status, stopped)
                                     : wait_for(pid, status);
  if (!waited || failed) return result;
  result = detail::from_wait_status(status);
  // A file that would have grown beyond the limit ends its writer with
  // SIGXFSZ, which the command processor reports as 128 + the signal; a
  // writer that ignores the signal fails in its own way.
  const bool file_too_big =
      (result.how == run_result::outcome::signalled && result.code == SIGXFSZ) ||
      (result.how == run_result::outcome::exited && result.code == 128 + SIGXFSZ);
  if (stopped || (o.max_file_bytes != 0 && file_too_big)) result.how = run_result::outcome::stopped;
  return result;
}

}  // namespace

run_result detail::from_wait_status(int status) {
  run_result result;
  if (WIFEXITED(status)) {
    result.how = run_result::outcome::exited;
    result.code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.how = run_result::outcome::signalled;
    result.code = WTERMSIG(status);
  }
  return result;
}

std::string shell_quote(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  quoted += '\'';
  return quoted;
}

std::string literal_template(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

std::string fill_command(std::string_view command_template, const std::vector<std::string>& args) {
  std::string out;
  std::size_t next_arg = 0;
  for (std::size_t i = 0; i < command_template.size(); ++i) {
    char c = command_template[i];
    if (c == '%' && i + 1 < command_template.size()) {
      char n = command_template[i + 1];
      if (n == 's') {
        std::string arg = next_arg < args.size() ? args[next_arg] : std::string();
        ++next_arg;
        if (!arg.empty() && arg[0] == '-') arg = "./" + arg;
        out += shell_quote(arg);
        ++i;
        continue;
      }
      if (n == '%') {
        out += '%';
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

run_result run_command(const std::string& command_line, const run_options& options) {
  launch l({command_processor(), "-c", command_line}, options);
  run_result result = run_and_wait(l);
  // The shell's own word for a command it could not find (127) or could
  // not execute (126).
  if (result.how == run_result::outcome::exited && (result.code == 127 || result.code == 126)) {
    result.how = run_result::outcome::not_started;
  }
  return result;
}

run_result run_program(const std::vector<std::string>& argv, const run_options& options) {
  if (argv.empty()) return {};
  launch l(argv, options);
  return run_and_wait(l);
}

bool start_command(const std::string& command_line, const run_options& options) {
  launch l({command_processor(), "-c", command_line}, options);
  l.new_session = true;
  const as_the_run_itself run_side;
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  // Started through a short-lived middle process, so that the command is
  // adopted by init and never lingers here as a zombie.
  pid_t middle = fork();
  if (middle < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (middle == 0) {
    close(report[0]);
    pid_t pid = fork();
    if (pid < 0) report_and_exit(report[1]);
    if (pid == 0) become_child(l, report[1]);
    _exit(0);
  }
  close(report[1]);
  bool failed = exec_failed(report[0]);
  close(report[0]);
  int status = 0;
  wait_for(middle, status);
  return !failed;
}

}  // namespace os2
