#include "run_leftovers.h"

#include "files_bbs_reader.h"
#include "list_packer.h"
#include "os2base/temp_twins.h"

void remove_run_leftovers(const engine_state& state) {
  const engine_settings& s = state.settings;
  clean_up_packing(s.FULLPACKED, s.FULLBACK, s.FULLLIST);
  clean_up_packing(s.NEWPACKED, s.NEWBACK, s.NEWLIST);
  clean_up_packing(s.SPECPACKED, s.SPECBACK, s.SPECLIST);
  os2::remove_temp_twins(s.TOPDOWN);
  os2::remove_temp_twins(s.BOARDLIST);
  if (state.options.alt_list) os2::remove_temp_twins(state.options.alt_list_name);
}

void remove_area_leftovers(const current_area& area) {
  // The area's listing was taken under the run lock, after anything a
  // killed run left: it serves instead of two more readings of the
  // directory.
  os2::remove_temp_twins(area.files_bbs_path, area.listing);
  os2::remove_temp_twins(backup_path_for(area.files_bbs_path), area.listing);
}
