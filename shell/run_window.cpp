#include "run_window.h"

#include <algorithm>

#include "os2base/codepage.h"
#include "shl_res.h"

namespace {

constexpr const char* engine_window_title = "Zarno";
// Room for the frame the window manager puts around the terminal.
constexpr LONG frame_width = 8, frame_height = 32;

// The start of a span of `size` centred over [start, start + span), kept
// within [0, screen).
LONG centred(LONG start, LONG span, LONG size, LONG screen) {
  return std::clamp(start + (span - size) / 2, LONG{0}, std::max(LONG{0}, screen - size));
}

}  // namespace

os2::terminal_window run_window(HWND main_dialog) {
  os2::terminal_window window;
  window.title = engine_window_title;
  char prompt[SHL_PROMPT_TEXT_SIZE];
  window.closing_prompt = os2::cp850_to_utf8(run_prompt(prompt));

  SWP shell{};
  if (!WinQueryWindowPos(main_dialog, &shell)) return window;
  const LONG screen_cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG screen_cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  // The desktop counts from its bottom edge, the terminal from the top.
  const LONG shell_top = screen_cy - (shell.y + shell.cy);
  window.left = static_cast<int>(
      centred(shell.x, shell.cx, os2::terminal_width + frame_width, screen_cx));
  window.top = static_cast<int>(
      centred(shell_top, shell.cy, os2::terminal_height + frame_height, screen_cy));
  return window;
}
