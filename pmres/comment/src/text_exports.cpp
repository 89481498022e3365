// The text exports of cmt_res: window title and credits.
#include "cmt_res.h"
#include "comment_texts.h"
#include "pmres/box_text.h"

#include <array>
#include <string>

using cmt::texts;

// A null version counts as an empty one. No buffer size is passed, so the title is not cut to fit
// and the caller must provide the room.
PSZ gen_title(PCSZ version, PSZ out) {
  std::string title = pmres::cp850(texts.title_head);
  title += version ? version : "";
  title += pmres::cp850(texts.title_tail);
  return pmres::copy_out(out, title);
}

BOOL set_about(HWND dialog, LONG pair) {
  return pmres::set_credit_pair(dialog, texts.credits, pair, CMT_PI_CREDIT1, CMT_PI_CREDIT2);
}

PCSZ jpeg_error_text(ULONG reason) {
  // Converted once: the caller keeps the pointer.
  static const std::array<std::string, 4> converted = {
      pmres::cp850(texts.jpeg_errors[0]), pmres::cp850(texts.jpeg_errors[1]),
      pmres::cp850(texts.jpeg_errors[2]), pmres::cp850(texts.jpeg_errors[3])};
  // Testing for 1 first keeps reason 0 from wrapping around in reason - 1. Reason 4 reads
  // converted[3], the last entry.
  return reason >= 1 && reason <= converted.size() ? converted[reason - 1].c_str() : "";
}
