// What the run shell keeps for its life besides the values the support
// module holds for every PM program (pm_program(): INSTDIR, the language
// library, the help instance, the profile's settings).
#pragma once
#include <string>
#include <vector>
#include "board_file.h"
#include "pm/os2pm.h"
#include "profilekeys/profile_key_table.h"
#include "shell_options.h"

constexpr const char* shell_version = "3.50";
constexpr const char* engine_version = "3.50";
constexpr const char* shell_application = profile_keys::app_shell;

struct shell_state {
  shell_options options;
  shell_preferences preferences;
  std::vector<shell_board> boards;
  std::string title;
  HWND main_dialog = 0;
  HWND notebook = 0;
  HWND pages[6] = {};  // by page number; 0 unused
  bool setup_failed = false;  // the profile check ended the set-up
};

shell_state& shell();
// Back to the values a fresh start has (tests run many sessions).
void reset_shell_state();

// The profile's values of the ten toggles, in toggle order.
toggle_values profile_toggles();
// Shows the extended help when the program has a help instance.
void show_extended_help();
// What the shell's windows leave to common processing: the Help button and
// F1 show the extended help, other commands are ignored (the default
// processing would end the dialog), the rest gets the default processing.
MRESULT shell_dlg_default(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
