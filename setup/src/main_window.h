// The editor's main window (dialog 300): the notebook over every setting,
// Save, Quit, the editor's own configuration, help and the product
// information.
#pragma once
#include "pm/os2pm.h"

// System-menu items the editor appends.
inline constexpr USHORT sysmenu_save = 10000;
inline constexpr USHORT sysmenu_help_contents = 10001;
inline constexpr USHORT sysmenu_about = 10002;

MRESULT EXPENTRY main_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY options_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Appends the item with the text to the pull-down of the frame's system
// menu.
void add_sysmenu_item(HWND frame, PMENUITEM item, PCSZ text);
