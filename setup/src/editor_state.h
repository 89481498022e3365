// The editor's program-wide values beyond those it shares with the
// support module (pm_program(): settings, changed flag, help, INSTDIR).
#pragma once
#include <array>
#include <cstdint>

#include "pm/os2pm.h"
#include "pmsupport/pm_program.h"

inline constexpr int page_count = 14;

struct editor_state {
  std::int32_t save_pos = 1;  // Save_Pos of application ZNSetup
  HMQ queue = 0;
  HWND main_window = 0;
  HWND notebook = 0;
  std::array<HWND, page_count + 1> pages{};  // by page number; [0] unused
  HWND logo = 0;
  HPOINTER icon = 0;
};

editor_state& editor();
// Back to the start values (the program's first step; tests between cases).
void editor_reset();

// The settings every page shows and the writer stores.
inline engine_settings& settings() { return pm_program().settings; }
inline int& changed_flag() { return pm_program().changed; }
