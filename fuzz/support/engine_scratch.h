// The engine's current area and work directory both in the scratch
// directory, for harnesses of readers that work there.
#pragma once
#include "engine_state.h"
#include "os2base/drives.h"
#include "support/fuzz_support.h"

namespace fuzz {

// A fresh engine state with DESCSEP `descsep`.
inline engine_state& engine_in_scratch(char descsep) {
  engine_state& state = engine();
  state = engine_state{};
  engine_settings& settings = state.settings;
  settings.DESCSEP = descsep;
  const std::string dir = scratch_dos_dir();  // "C:\...\"
  settings.tmp_drive = dir[0];
  settings.TMPDIR = dir.substr(2, dir.size() - 3);
  settings.start_drive = os2::current_drive();
  settings.start_dir = os2::current_dir();
  state.area.area_path = dir;
  return state;
}

}  // namespace fuzz
