// The texts of one language of cmt_res, all UTF-8 (the exports hand them
// on as code page 850). texts_eng.cpp and texts_deu.cpp each define one.
#pragma once
#include "pmres/credits.h"

namespace cmt {

struct box_text {
  const char* text;
  const char* title;
};

struct comment_texts {
  box_text help_error, changed, quit, no_selection, no_viewer, jpeg_write;
  box_text run_error;     // %s the program, %d the error code
  box_text load_error;    // %s the file name
  box_text fatal;         // text: the sentence after the message
  box_text overwrite;     // %s the file name
  box_text bad_jpeg;      // %s the file name; the reason follows the text
  // Why a file is no usable JPEG, by jpeg_error_text's reason 1 to 4.
  const char* jpeg_errors[4];
  const char* title_head; // before the version
  const char* title_tail; // after the version
  pmres::credit_pair credits[pmres::credit_pair_count];
};

extern const comment_texts texts;

}  // namespace cmt
