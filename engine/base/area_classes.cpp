/*
 * Puts an area in exactly one class; exclusion is tested first, so it wins over the special flags.
 */
#include "area_classes.h"

bool flags_match(flag_mask area_flags, flag_mask mask, std::int32_t all_of) {
  // An empty mask matches nothing here, so a flag setting left at 0 picks no area.
  if (all_of == 0) return (area_flags & mask) != 0;
  return (area_flags & mask) == mask;
}

bool is_left_out(const board_entry& board, const engine_settings& settings) {
  return board.level >= settings.ig_level || flags_match(board.flags, settings.IG_FLAG, settings.IGCOMB);
}

area_class classify_area(const board_entry& board, const engine_settings& settings) {
  if (is_left_out(board, settings)) return area_class::left_out;
  if (flags_match(board.flags, settings.SPECFLAG, settings.SPECCOMB)) return area_class::special;
  return area_class::listed;
}
