// What the three PM programs share with their support module: the
// constants that tell the programs apart, and the program-wide values the
// support routines and the program both use.
#pragma once
#include <string>

#include "engine_settings.h"
#include "pm/os2pm.h"
#include "profilekeys/profile_key_table.h"

// One record per program; the support routines take every program
// difference from here.
struct pm_program_constants {
  const char* application;  // own application in ZARNO.INI
  bool strict_profile;      // load_cfg mode: strict ends the program on a gap
  USHORT help_table;        // help table resource of the program itself
  const char* help_library;
  const char* help_title;
  ULONG about_dialog;       // product-information dialog of the language library
  ULONG about_bitmap;       // its bitmap, a resource of the program itself
};

inline constexpr pm_program_constants znsetup_constants{
    profile_keys::app_setup, false, 5000, "ZNSETUP.HLP", "ZNSetup - Help", 100, 4000};
inline constexpr pm_program_constants znshell_constants{
    profile_keys::app_shell, true, 20000, "ZNSHELL.HLP", "ZNShell - Help", 100, 4500};
inline constexpr pm_program_constants zncom_constants{
    profile_keys::app_comment, true, 5000, "ZNCOM.HLP", "VODuzaror - Help", 300, 4000};

// Program-wide values. The program fills constants, hab, language and
// instdir at start; the support routines keep the rest.
struct pm_program_state {
  const pm_program_constants* constants = &zncom_constants;
  HAB hab = 0;
  HMODULE language = 0;      // the language library: dialogs and set_about
  std::string instdir;       // INSTDIR from the user profile
  HWND help = 0;             // help instance, 0 when none could be created
  engine_settings settings;  // what load_cfg read
  int changed = 0;           // changed flag; load_cfg sets it for a bad VERSION
  LONG logo_time = 0;        // milliseconds; negative: until OK
  ULONG logo_timer = 0;
  int credit_index = 0;
  ULONG credit_timer = 0;
};

// The one instance of the running program.
pm_program_state& pm_program();

// Back to the start values, with these constants (programs call it first;
// tests between cases).
void pm_program_reset(const pm_program_constants& constants);

// "%s\ZARNO.INI" filled with INSTDIR.
std::string settings_profile_path();

// INSTDIR of application ZARNO in the user profile (at most 2048 bytes).
// false when it is absent.
bool read_instdir(std::string& instdir);

// Lists `window` in the system window list as "<program> V<version>",
// jumpable, with `icon`.
void add_switch_entry(HWND window, HPOINTER icon, const char* program, const char* version);
