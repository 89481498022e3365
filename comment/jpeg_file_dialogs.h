// The open and save-as dialogs for JPEG files.
#pragma once
#include <string>

#include "pm/os2pm.h"

// The chosen full name, or empty when the sysop cancelled. The dialog
// starts in the current file's directory; the program's current drive and
// directory are the same afterwards as before.
void select_jpeg_file(HWND owner, std::string& result);
void save_as_jpeg_file(HWND owner, std::string& result);
