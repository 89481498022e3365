#include "pmsupport/window_position.h"

#include <algorithm>

#include "pmsupport/pm_program.h"
#include "stored_records.h"

namespace {

// A place for a cx x cy window that lies on the screen, as near to x, y as
// can be; a window larger than the screen keeps its lower left corner on it.
void keep_on_screen(LONG& x, LONG& y, LONG cx, LONG cy) {
  const LONG screen_cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG screen_cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  x = std::max<LONG>(0, std::min<LONG>(x, screen_cx - cx));
  y = std::max<LONG>(0, std::min<LONG>(y, screen_cy - cy));
}

}  // namespace

void center_window(HWND hwnd) {
  SWP swp{};
  RECTL parent{};
  if (!WinQueryWindowPos(hwnd, &swp)) return;
  if (!WinQueryWindowRect(WinQueryWindow(hwnd, QW_PARENT), &parent)) return;
  // Integer division toward zero; a window larger than its parent gets a
  // negative place and is not kept on the screen.
  const LONG x = (parent.xRight - swp.cx) / 2;
  const LONG y = (parent.yTop - swp.cy) / 2;
  WinSetWindowPos(hwnd, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
}

void save_win_pos(HWND frame) {
  SWP swp{};
  WinQueryWindowPos(frame, &swp);
  std::array<USHORT, 6> words{};
  for (std::size_t i = 0; i < restore_words.size(); ++i)
    words[i] = WinQueryWindowUShort(frame, restore_words[i]);

  const std::string path = settings_profile_path();
  HINI profile = PrfOpenProfile(pm_program().hab, path.c_str());
  if (profile == 0) return;
  const char* app = pm_program().constants->application;
  const auto size_bytes = pack_window_size(swp);
  const auto restore_bytes = pack_restore_values(words);
  PrfWriteProfileData(profile, app, key_window_size, size_bytes.data(), window_size_bytes);
  PrfWriteProfileData(profile, app, key_restore_values, restore_bytes.data(), restore_values_bytes);
  PrfCloseProfile(profile);
}

void restore_win_pos(HINI profile, HWND dialog) {
  const char* app = pm_program().constants->application;
  std::array<unsigned char, window_size_bytes> size_bytes{};
  ULONG size = window_size_bytes;
  if (!PrfQueryProfileData(profile, app, key_window_size, size_bytes.data(), &size)) {
    center_window(dialog);
    return;
  }
  const SWP saved = unpack_window_size(size_bytes);
  ULONG flags = SWP_MOVE | SWP_SHOW | SWP_ACTIVATE;
  if (saved.fl & SWP_MAXIMIZE) flags |= SWP_MAXIMIZE;
  else if (saved.fl & SWP_MINIMIZE) flags |= SWP_MINIMIZE;
  // The size stays the template's: only place and state come back, on
  // the screen (a profile saved on a larger screen must not put the
  // window's buttons out of reach).
  SWP now{};
  WinQueryWindowPos(dialog, &now);
  LONG x = saved.x, y = saved.y;
  keep_on_screen(x, y, now.cx, now.cy);
  WinSetWindowPos(dialog, NULLHANDLE, x, y, 0, 0, flags);

  std::array<unsigned char, restore_values_bytes> restore_bytes{};
  size = restore_values_bytes;
  if (!PrfQueryProfileData(profile, app, key_restore_values, restore_bytes.data(), &size)) return;
  auto words = unpack_restore_values(restore_bytes);
  // The rectangle an un-maximised window returns to lies on the screen too.
  const LONG screen_cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG screen_cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  const LONG cx = std::min<LONG>(words[2], screen_cx), cy = std::min<LONG>(words[3], screen_cy);
  LONG rx = static_cast<SHORT>(words[0]), ry = static_cast<SHORT>(words[1]);
  keep_on_screen(rx, ry, cx, cy);
  words[0] = static_cast<USHORT>(rx);
  words[1] = static_cast<USHORT>(ry);
  words[2] = static_cast<USHORT>(cx);
  words[3] = static_cast<USHORT>(cy);
  for (std::size_t i = 0; i < restore_words.size(); ++i)
    WinSetWindowUShort(dialog, restore_words[i], words[i]);
}

std::int32_t read_save_pos(HINI profile) {
  std::array<unsigned char, 4> bytes{};
  ULONG size = bytes.size();
  if (!PrfQueryProfileData(profile, pm_program().constants->application, key_save_pos, bytes.data(),
                           &size))
    return 1;
  return static_cast<std::int32_t>(read_le32(bytes.data()));
}
