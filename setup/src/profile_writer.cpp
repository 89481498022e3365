#include "profile_writer.h"

#include "editor_state.h"
#include "level_names.h"
#include "os2base/profile.h"
#include "profilekeys/profile_key_table.h"
#include "stored_values.h"
#include "stp_res.h"

namespace {

// The sysop learns that the settings were not stored and which file
// refused them; a file that cannot be parsed is named with its line.
void report_not_saved(const os2::profile_fault& fault, const std::string& path) {
  nosave_msg(fault.file.empty() ? path.c_str() : fault.file.c_str(), fault.line);
}

}  // namespace

void save_cfg(HWND, ULONG, MPARAM, MPARAM) {
  engine_settings& s = settings();
  s.IG_LEVEL = level_name(s.ig_level);
  // Every reader refuses an IG-LEVEL that names no level, the editor's own
  // start included; such a profile could not be opened again.
  if (s.IG_LEVEL.empty()) return;

  const std::string path = settings_profile_path();
  HINI profile = PrfOpenProfile(pm_program().hab, path.c_str());
  if (!profile) {
    report_not_saved(os2::last_profile_fault(), path);
    return;
  }
  bool all_written = true;
  os2::profile_fault first_fault;
  for (const profile_keys::profile_key& key : profile_keys::setting_keys) {
    const std::string value = stored_value(s, key);
    BOOL ok = key.form == profile_keys::key_form::data
                  ? PrfWriteProfileData(profile, profile_keys::app_settings, key.key, value.data(),
                                        static_cast<ULONG>(value.size()))
                  : PrfWriteProfileString(profile, profile_keys::app_settings, key.key, value.c_str());
    if (!ok && all_written) first_fault = os2::last_profile_fault();
    if (!ok) all_written = false;  // the others are still worth writing
  }
  PrfCloseProfile(profile);
  if (all_written) changed_flag() = 0;
  else report_not_saved(first_fault, path);
}
