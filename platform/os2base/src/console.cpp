// Console output straight to the file descriptors, and one key without echo.
#include "os2base/console.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "file_io.h"

// `written` is either the full length or 0, never a partial count. A null buffer is accepted when
// the length is 0.
APIRET DosWrite(HFILE handle, const void* buffer, ULONG length, ULONG* written) {
  if (written != nullptr) *written = 0;
  if (handle != HF_STDOUT && handle != HF_STDERR) return ERROR_INVALID_HANDLE;
  if (length > 0 && buffer == nullptr) return ERROR_GEN_FAILURE;
  if (!os2::detail::write_all(static_cast<int>(handle), static_cast<const char*>(buffer), length)) {
    return ERROR_GEN_FAILURE;
  }
  if (written != nullptr) *written = length;
  return NO_ERROR;
}

APIRET DosBeep(ULONG, ULONG) {
  // The terminal chooses pitch and length; redirected output gets no BEL.
  if (isatty(STDOUT_FILENO)) os2::detail::write_all(STDOUT_FILENO, "\a", 1);
  return NO_ERROR;
}

namespace os2 {

// A failed write is dropped silently; callers that need to know use DosWrite.
void console_write(HFILE handle, std::string_view text) {
  ULONG written = 0;
  DosWrite(handle, text.data(), static_cast<ULONG>(text.size()), &written);
}

bool console_is_interactive() { return isatty(STDIN_FILENO) != 0; }

int read_key_no_echo() {
  if (!console_is_interactive()) return -1;
  struct termios saved;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return -1;
  struct termios raw = saved;
  // Without ICANON a key arrives before Enter is pressed. ISIG is left alone, so Ctrl-C can still
  // raise its signal.
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  // Blocks until one byte is there, with no timeout. A key that sends several bytes leaves the
  // rest for the next read.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return -1;
  unsigned char key = 0;
  ssize_t n;
  do {
    n = ::read(STDIN_FILENO, &key, 1);
  } while (n < 0 && errno == EINTR);
  // Restored before the result is judged, so end of input or a read error also gets the old
  // settings back.
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return n == 1 ? key : -1;
}

}  // namespace os2
