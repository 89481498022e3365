/*
 * Writes the two texts of one credit pair into two controls of a dialog; a pair number out of
 * range changes neither.
 */
#include "pmres/credits.h"
#include "pmres/box_text.h"

namespace pmres {

BOOL set_credit_pair(HWND dialog, const credit_pair (&pairs)[credit_pair_count], LONG pair,
                     USHORT first_id, USHORT second_id) {
  if (pair < 0 || pair >= credit_pair_count) return FALSE;
  WinSetWindowText(WinWindowFromID(dialog, first_id), cp850(pairs[pair].thanks).c_str());
  return WinSetWindowText(WinWindowFromID(dialog, second_id), cp850(pairs[pair].what_for).c_str());
}

}  // namespace pmres
