// The files.bbs harnesses' common start: a fresh engine state whose line
// settings come from the input's first four bytes, and the area whose
// files.bbs they read and write.
#pragma once
#include "engine_state.h"
#include "support/byte_source.h"
#include "support/fuzz_support.h"

namespace fuzz {

// BRACKETS left and right, DESCSEP and MULTISTART, in this order.
inline engine_state& engine_with_line_settings(byte_source& in) {
  engine_state& state = engine();
  state = engine_state{};
  engine_settings& settings = state.settings;
  settings.bracket_left = static_cast<char>(in.byte());
  settings.bracket_right = static_cast<char>(in.byte());
  settings.DESCSEP = static_cast<char>(in.byte());
  settings.MULTISTART = static_cast<char>(in.byte());
  return state;
}

// The current area: the scratch directory with the default files.bbs.
inline current_area& files_bbs_area_in_scratch(engine_state& state) {
  current_area& area = state.area;
  area.area_path = scratch_dos_dir();
  area.files_bbs_path = area.area_path + "files.bbs";
  area.list_name = "FILES.BBS";
  area.backup_name = "FILES.BAK";
  return area;
}

}  // namespace fuzz
