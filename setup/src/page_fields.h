// Which setting each control of the notebook pages shows, in what kind of
// control, and the text limit the editor sets on it.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine_settings.h"
#include "pm/os2pm.h"

enum class field_kind {
  text,       // entry field: the text
  character,  // entry field of one character; empty = NUL
  mask,       // read-only entry field: the flag_mask as "%u"
  switch_on,  // check box, checked = 1
  switch_off, // check box, checked = 0 (AUTOADOPT: "Adopt new files")
  number,     // spin button, 0 to 2147483647
  level,      // drop-down list of the twelve level names
};

struct page_field {
  int page;  // 1..14
  USHORT id;
  field_kind kind;
  const char* key;  // the profile key it edits
  USHORT limit = 0; // text limit of text, character and mask fields
  std::string engine_settings::*text = nullptr;
  char engine_settings::*character = nullptr;
  flag_mask engine_settings::*mask = nullptr;
  std::int32_t engine_settings::*number = nullptr;  // switches and the spin button
};

// Every control that shows a setting, page by page.
std::span<const page_field> page_fields();

// Help panel of notebook page n.
inline USHORT page_help_panel(int page) { return static_cast<USHORT>(200 + 10 * page); }
