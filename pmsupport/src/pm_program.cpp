/*
 * Holds the one program state that the dialogs, help and profile code share, and wraps the
 * installation directory lookups.
 */
#include "pmsupport/pm_program.h"

#include <cstdio>

#include "profilekeys/instdir.h"

pm_program_state& pm_program() {
  static pm_program_state state;
  return state;
}

void pm_program_reset(const pm_program_constants& constants) {
  pm_program() = pm_program_state{};
  // Only the address is kept, so the constants must outlive their use; it is set after the
  // assignment above, which replaces the whole state.
  pm_program().constants = &constants;
}

std::string settings_profile_path() {
  return profile_keys::settings_profile_path(pm_program().instdir);
}

bool read_instdir(std::string& instdir) { return profile_keys::query_instdir(instdir); }

void add_switch_entry(HWND window, HPOINTER icon, const char* program, const char* version) {
  SWCNTRL entry{};
  entry.hwnd = window;
  entry.hwndIcon = icon;
  entry.uchVisibility = SWL_VISIBLE;
  entry.fbJump = SWL_JUMPABLE;
  std::snprintf(entry.szSwtitle, sizeof entry.szSwtitle, "%s V%s", program, version);
  WinAddSwitchEntry(&entry);
}
