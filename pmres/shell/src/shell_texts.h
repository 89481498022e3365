// The texts of one language of shl_res, all UTF-8 (the exports hand them
// on as code page 850). texts_eng.cpp and texts_deu.cpp each define one.
#pragma once
#include "pmres/credits.h"

namespace shl {

struct box_text {
  const char* text;
  const char* title;
};

struct shell_texts {
  box_text help_error, quit, reset, sel_error, cancel;
  box_text overwrite, write_error, load_error, old_settings;  // one %s in the first three
  box_text engine_error, engine_ok, engine_show;              // one %d in the first
  const char* title_head;    // before the shell version
  const char* title_engine;  // between the two versions
  const char* page_tabs[6];  // entry 0 empty
  const char* run_prompt;    // shown in the run's window when the engine has ended
  pmres::credit_pair credits[pmres::credit_pair_count];
};

extern const shell_texts texts;

}  // namespace shl
