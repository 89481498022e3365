// Saving and loading settings files from the menu, and the file dialogs.
#pragma once
#include <string>
#include "pm/os2pm.h"

// The standard file dialog for a settings file; "" when it was cancelled.
std::string ask_load_file(HWND owner);
std::string ask_save_file(HWND owner);

// Writes the record of shell().options (asking before it replaces a file).
// false when nothing was written.
bool write_settings_file(const std::string& name);
// Applies the file to shell().options and shows it; false (after its box)
// when nothing was applied.
bool read_settings_file(const std::string& name);
