/*
 * Writes converted values into the settings profile, using the row of the key table to choose
 * between a string and a data write. Both public functions open the profile, write and close it
 * again, and a failed close makes the whole call fail. Keys go out in the order given; when one is
 * refused, those before it are not taken back.
 */
#include "profile_output.h"

#include "os2base/profile.h"
#include "profilekeys/profile_key_table.h"
#include "profilekeys/stored_values.h"

namespace pk = profile_keys;

namespace {

HINI open_settings_profile(HAB hab, const std::string& profile_path) {
  return PrfOpenProfile(hab, profile_path.c_str());
}

bool write_profile_key(HINI ini, std::string_view key, const stored_values& values) {
  const pk::profile_key* row = pk::find_key(key);
  const auto value = values.find(key);
  if (row == nullptr || value == values.end()) return false;
  const std::string& bytes = value->second;
  if (row->form == pk::key_form::string) {
    // A text must reach its readers whole: no NUL inside, room for its NUL.
    if (bytes.find('\0') != std::string::npos || bytes.size() >= row->buffer) return false;
    return PrfWriteProfileString(ini, pk::app_settings, row->key, bytes.c_str()) != FALSE;
  }
  if (bytes.size() != row->size) return false;
  return PrfWriteProfileData(ini, pk::app_settings, row->key, bytes.data(),
                             static_cast<ULONG>(bytes.size())) != FALSE;
}

}  // namespace

bool write_profile_keys(HAB hab, const std::string& profile_path,
                        std::span<const char* const> keys, const stored_values& values) {
  const HINI ini = open_settings_profile(hab, profile_path);
  if (ini == 0) return false;
  bool ok = true;
  for (std::string_view key : keys) {
    ok = write_profile_key(ini, key, values);
    if (!ok) break;
  }
  // The close stands first so that it also runs after a failed write. With `ok` in front, the
  // short circuit would skip it and leave the profile open.
  return PrfCloseProfile(ini) != FALSE && ok;
}

bool write_last_run_key(HAB hab, const std::string& profile_path, std::uint32_t seconds) {
  const HINI ini = open_settings_profile(hab, profile_path);
  if (ini == 0) return false;
  const std::string bytes = profile_keys::number_bytes(seconds);
  const bool ok = PrfWriteProfileData(ini, pk::app_settings, pk::key_lastrun, bytes.data(),
                                      pk::lastrun_size) != FALSE;
  return PrfCloseProfile(ini) != FALSE && ok;
}
