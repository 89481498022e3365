/*
 * Reads the installation directory through a fixed-size buffer and builds the settings path from
 * it.
 */
#include "profilekeys/instdir.h"

#include <vector>

#include "os2base/profile.h"
#include "profilekeys/profile_key_table.h"

namespace profile_keys {

bool query_instdir(std::string& instdir) {
  std::vector<char> buffer(instdir_buffer, '\0');
  ULONG size = static_cast<ULONG>(buffer.size());
  if (!PrfQueryProfileData(HINI_USERPROFILE, app_settings, key_instdir, buffer.data(), &size))
    return false;
  // A value that fills the buffer may bring no NUL, and the assignment below needs one.
  buffer.back() = '\0';
  instdir = buffer.data();
  return true;
}

std::string settings_profile_path(const std::string& instdir) { return instdir + "\\ZARNO.INI"; }

}  // namespace profile_keys
