/*
 * Shows a fatal error in a message box and then posts WM_QUIT to end the message loop.
 */
#include "pmsupport/pm_boxes.h"

#include <string>

namespace {
constexpr std::size_t box_buffer = 2048;
constexpr const char* closing = "\nTerminating program !!";
}  // namespace

void cfg_fatal(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, const char* text) {
  std::string box = text != nullptr ? text : "";
  const std::string tail = closing;
  // The message gives way so that the closing sentence always shows.
  if (box.size() + tail.size() > box_buffer - 1) box.resize(box_buffer - 1 - tail.size());
  box += tail;
  WinMessageBox(HWND_DESKTOP, NULLHANDLE, box.c_str(), "Error", 0, MB_OK | MB_WARNING);
  post_quit(hwnd, msg, mp1, mp2);
}

void post_quit(HWND hwnd, ULONG, MPARAM, MPARAM) {
  WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
}
