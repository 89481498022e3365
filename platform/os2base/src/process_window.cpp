// A program's run shown in a terminal window of its own.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "os2base/process.h"
#include "wait_status.h"

namespace os2 {

namespace {

bool is_program(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The terminal's path through PATH; "" when there is none.
std::string find_terminal() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = end > start ? dirs.substr(start, end - start) : std::string(".");
    candidate.append("/").append(terminal_program);
    if (is_program(candidate)) return candidate;
    start = end + 1;
  }
  return {};
}

std::string holder_beside(const std::string& program) {
  std::size_t slash = program.rfind('/');
  return (slash == std::string::npos ? std::string(".") : program.substr(0, slash)) + "/" + window_holder;
}

}  // namespace

std::vector<std::string> window_command(const std::vector<std::string>& argv, const terminal_window& window,
                                        int status_fd, const std::string& error_file) {
  std::vector<std::string> words = {terminal_program, "-T", window.title};
  if (window.left >= 0 && window.top >= 0) {
    // The font whose cells make the size terminal_width x terminal_height.
    words.insert(words.end(), {"-fn", "fixed", "-geometry",
                               "80x24+" + std::to_string(window.left) + "+" + std::to_string(window.top)});
  }
  words.insert(words.end(), {"-e", argv.empty() ? std::string() : holder_beside(argv[0]),
                             std::to_string(status_fd), error_file, window.closing_prompt});
  words.insert(words.end(), argv.begin(), argv.end());
  return words;
}

run_result run_program_in_window(const std::vector<std::string>& argv, const terminal_window& window,
                                 const run_options& options) {
  if (argv.empty()) return {};
  const std::string terminal = find_terminal();
  if (terminal.empty() || !is_program(holder_beside(argv[0]))) {
    run_options plain = options;
    plain.discard_output = false;
    return run_program(argv, plain);
  }
  int status[2];
  if (pipe2(status, O_CLOEXEC) != 0) return {};
  std::vector<std::string> words = window_command(argv, window, status[1], options.stderr_file);
  words[0] = terminal;
  std::vector<char*> cargv;
  for (auto& w : words) cargv.push_back(w.data());
  cargv.push_back(nullptr);
  // The terminal outlives the wait: started through a short-lived middle
  // process, it is adopted by init and never lingers here as a zombie.
  pid_t middle = fork();
  if (middle < 0) {
    close(status[0]);
    close(status[1]);
    return {};
  }
  if (middle == 0) {
    if (fork() == 0) {
      setsid();
      fcntl(status[1], F_SETFD, 0);  // the holder writes the result here
      int null_in = open("/dev/null", O_RDONLY);
      if (null_in >= 0) dup2(null_in, STDIN_FILENO);
      if (!options.work_dir.empty() && chdir(options.work_dir.c_str()) != 0) _exit(127);
      execv(cargv[0], cargv.data());
    }
    _exit(0);
  }
  close(status[1]);
  int ignored = 0;
  while (waitpid(middle, &ignored, 0) < 0 && errno == EINTR) {
  }
  // The holder writes the status once the program has ended; the pipe
  // closes without it when the terminal or the holder could not start.
  int wait_status = 0;
  std::size_t got = 0;
  char* into = reinterpret_cast<char*>(&wait_status);
  while (got < sizeof wait_status) {
    ssize_t n = read(status[0], into + got, sizeof wait_status - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(status[0]);
  if (got < sizeof wait_status) return {};
  run_result result = detail::from_wait_status(wait_status);
  // The holder's word for a program it could not start (code keeps it).
  if (result.how == run_result::outcome::exited && result.code == 127) {
    result.how = run_result::outcome::not_started;
  }
  return result;
}

}  // namespace os2
