// The texts of one language of stp_res, all UTF-8 (the exports hand them
// on as code page 850). texts_eng.cpp and texts_deu.cpp each define one.
#pragma once
#include "pmres/credits.h"

namespace stp {

struct box_text {
  const char* text;
  const char* title;
};

struct setup_texts {
  box_text help_error, quit, changes, no_config, no_number;
  const char* title_head;     // before the editor version
  const char* title_engine;   // between the two versions
  const char* no_cfg;         // one %s: the path
  const char* broken;         // always
  const char* broken_loose;   // added when not strict
  const char* incompat;       // %c expected, %c found
  const char* incompat_loose; // added when not strict
  const char* bad_cfg_line;   // %s the profile, %d the line it cannot be read at
  const char* bad_cfg_file;   // %s the profile that cannot be read
  box_text not_saved;         // the text is the first line; a line naming the file follows
  const char* not_written;    // %s the profile that cannot be written
  box_text no_level;          // Save while no level of the boards to ignore is chosen
  const char* page_tabs[15];  // entry 0 empty
  pmres::credit_pair credits[pmres::credit_pair_count];
};

extern const setup_texts texts;

}  // namespace stp
