#include "pmsupport/pm_program.h"

#include <vector>

#include "profilekeys/profile_key_table.h"

pm_program_state& pm_program() {
  static pm_program_state state;
  return state;
}

void pm_program_reset(const pm_program_constants& constants) {
  pm_program() = pm_program_state{};
  pm_program().constants = &constants;
}

std::string settings_profile_path() {
  return pm_program().instdir + "\\ZARNO.INI";
}

bool read_instdir(std::string& instdir) {
  std::vector<char> buffer(profile_keys::instdir_buffer, '\0');
  ULONG size = static_cast<ULONG>(buffer.size());
  if (!PrfQueryProfileData(HINI_USERPROFILE, profile_keys::app_settings, profile_keys::key_instdir,
                           buffer.data(), &size))
    return false;
  buffer.back() = '\0';  // a value that fills the whole buffer is cut, not overrun
  instdir = buffer.data();
  return true;
}
