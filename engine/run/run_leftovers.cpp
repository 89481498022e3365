/*
 * Offers the packer each list's archive and text path, whichever lists this run's options select.
 */
#include "run_leftovers.h"

#include "list_packer.h"

void remove_run_leftovers(const engine_state& state) {
  const engine_settings& s = state.settings;
  remove_unpacked_list(s.FULLPACKED, s.FULLLIST);
  remove_unpacked_list(s.NEWPACKED, s.NEWLIST);
  remove_unpacked_list(s.SPECPACKED, s.SPECLIST);
}
