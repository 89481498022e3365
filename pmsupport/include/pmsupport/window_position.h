// Where a program's main window was: saved at quit, restored at start.
#pragma once
#include <array>
#include <cstdint>

#include "pm/os2pm.h"

inline constexpr const char* key_save_pos = "Save_Pos";          // int32, 1 when absent
inline constexpr const char* key_window_size = "WindowSize";     // SWP, 36 bytes
inline constexpr const char* key_restore_values = "RestoreValues";  // 6 x uint16, 12 bytes
inline constexpr ULONG window_size_bytes = 36;
inline constexpr ULONG restore_values_bytes = 12;

// The frame words of RestoreValues, in stored order.
inline constexpr std::array<LONG, 6> restore_words = {
    QWS_XRESTORE, QWS_YRESTORE, QWS_CXRESTORE, QWS_CYRESTORE, QWS_XMINIMIZE, QWS_YMINIMIZE};

// Moves the window to the middle of its parent; size, Z-order and
// visibility stay.
void center_window(HWND hwnd);

// Writes WindowSize and RestoreValues of the frame under the program's
// application of ZARNO.INI. Nothing when the profile cannot be opened.
void save_win_pos(HWND frame);

// Puts the main dialog where the open profile says (position and
// maximised/minimised state, then the restore words), or centres it when
// WindowSize is absent.
void restore_win_pos(HINI profile, HWND dialog);

// "Save_Pos" of the program's application in the open profile; 1 when
// absent.
std::int32_t read_save_pos(HINI profile);
