/*
 * Gathers the users able to redirect an area into one os2::user_set and turns that set into the
 * identity the area is worked with. After a failed access, refused_to_steerers tells whether that
 * identity was the cause. note_refusal then stores the details in the area, and refusal_text reads
 * them back, so it needs note_refusal first.
 */
#include "place_identity.h"

#include "os2base/drives.h"
#include "os2base/profile.h"
#include "path_names.h"
#include "profilekeys/instdir.h"

namespace {

os2::user_set steerers_of(const std::string& dos_dir, const os2::held_directory& held) {
  // A held directory answers for itself; its path is consulted only when nothing is held.
  if (held.held()) return held.steerers();
  return os2::steerers_above(os2::to_linux(dos_dir));
}

}  // namespace

os2::user_set area_file_steerers(const engine_state& state) {
  os2::user_set steerers;
  steerers.add(os2::steerers_of_file(os2::to_linux(state.settings.sysfile_path)));
  steerers.add(os2::steerers_of_file(os2::to_linux(profile_keys::settings_profile_path(state.instdir))));
  steerers.add(os2::steerers_of_file(os2::user_profile_path()));
  return steerers;
}

os2::user_set list_file_steerers(const std::string& dos_path) {
  return os2::steerers_of_file(os2::to_linux(dos_path));
}

os2::fs_identity place_identity(const current_area& area, const os2::held_directory& area_dir,
                                const os2::held_directory& list_dir) {
  os2::user_set steerers = area.steered_by;
  steerers.add(steerers_of(area.area_path, area_dir));
  // files.bbs may lie outside the area's directory, and then whoever controls the way to it counts
  // too. The comparison is plain text, so another spelling of the same directory is looked up
  // again.
  const std::string list_dir_path(directory_part(area.files_bbs_path));
  if (!list_dir_path.empty() && list_dir_path != area.area_path) {
    steerers.add(steerers_of(list_dir_path, list_dir));
  }
  return os2::identity_for(steerers);
}

bool refused_to_steerers(APIRET why) {
  return os2::acting_for_others() && why == ERROR_ACCESS_DENIED;
}

void note_refusal(current_area& area, const std::string& path, bool writing) {
  area.refused_path = path;
  area.refused_writing = writing;
  // Reads the identity in force at this moment, so call this before that identity is given up.
  area.refused_by = os2::acting_identity().shown;
}

std::string refusal_text(const current_area& area, const char* what) {
  // Named with whose rights were refused, so that the sysop sees who may
  // change where the area leads.
  return "\nZarno: " + area.refused_path + " may not be " +
         (area.refused_writing ? "written" : "read") + " with the rights of " + area.refused_by +
         ", who may change where the " + what + " leads: " + what + " left as it is\n";
}
