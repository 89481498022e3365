// znrun: runs a program inside the terminal window it was started in and
// keeps that window open afterwards.
//
//   znrun STATUS_FD ERROR_FILE PROMPT PROGRAM [ARG...]
//
// PROGRAM gets the arguments as they are (no shell reads them). Its error
// output is shown in the window and copied into ERROR_FILE (created anew;
// "" for none). When it ends, its raw wait status is written to STATUS_FD
// as a native int, so the starter learns the result while the window
// still stands; then the window shows PROMPT (in the starter's language;
// "" for an English one) and waits for Enter (or its own closing).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void write_all(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, static_cast<size_t>(size));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= n;
  }
}

void report(int status_fd, int status) {
  if (status_fd < 0) return;
  write_all(status_fd, reinterpret_cast<const char*>(&status), sizeof status);
  close(status_fd);
}

void show_closing_line(const char* prompt) {
  std::printf("\n-- %s --", prompt[0] != '\0' ? prompt : "Press Enter to close this window");
  std::fflush(stdout);
}

void wait_for_enter() {
  int c;
  do {
    c = std::getchar();
  } while (c != '\n' && c != EOF);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fputs("usage: znrun STATUS_FD ERROR_FILE PROMPT PROGRAM [ARG...]\n", stderr);
    return 2;
  }
  char* end = nullptr;
  const long fd_number = std::strtol(argv[1], &end, 10);
  const int status_fd = (*end == '\0' && fd_number > 2) ? static_cast<int>(fd_number) : -1;
  if (status_fd >= 0) fcntl(status_fd, F_SETFD, FD_CLOEXEC);
  int error_file = -1;
  if (argv[2][0] != '\0') error_file = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  const char* prompt = argv[3];

  int errors[2];
  if (pipe2(errors, O_CLOEXEC) != 0) {
    show_closing_line(prompt);
    report(status_fd, 127 << 8);
    wait_for_enter();
    return 1;
  }
  pid_t pid = fork();
  if (pid == 0) {
    dup2(errors[1], STDERR_FILENO);
    execv(argv[4], argv + 4);
    std::fprintf(stderr, "%s: %s\n", argv[4], std::strerror(errno));
    _exit(127);
  }
  close(errors[1]);
  char buffer[4096];
  for (;;) {
    ssize_t n = read(errors[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    write_all(STDERR_FILENO, buffer, n);
    if (error_file >= 0) write_all(error_file, buffer, n);
  }
  close(errors[0]);
  if (error_file >= 0) close(error_file);
  int status = 127 << 8;
  if (pid > 0) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  // The closing line is in the window before the caller learns the
  // status, so whatever the caller shows next finds it there.
  show_closing_line(prompt);
  report(status_fd, status);
  wait_for_enter();
  return 0;
}
