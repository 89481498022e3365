// The comment editor's main dialog: its set-up, menu commands and quit flow.
#pragma once
#include "pm/os2pm.h"

MRESULT EXPENTRY comment_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Saves the window position when Save_Pos is set and ends the message loop.
void quit_editor(HWND dialog);

// Menu commands of menu 1000.
inline constexpr USHORT cmd_quit = 105;
inline constexpr USHORT cmd_select = 106;
inline constexpr USHORT cmd_save = 107;
inline constexpr USHORT cmd_about = 108;
inline constexpr USHORT cmd_save_as = 109;
inline constexpr USHORT cmd_view = 110;
inline constexpr USHORT cmd_preferences = 111;
inline constexpr USHORT cmd_general_help = 306;
inline constexpr USHORT cmd_help_contents = 3001;
