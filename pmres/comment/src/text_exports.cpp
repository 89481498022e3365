// The text exports of cmt_res: window title and credits.
#include "cmt_res.h"
#include "comment_texts.h"
#include "pmres/box_text.h"

using cmt::texts;

PSZ gen_title(PCSZ version, PSZ out) {
  std::string title = pmres::cp850(texts.title_head);
  title += version ? version : "";
  title += pmres::cp850(texts.title_tail);
  return pmres::copy_out(out, title);
}

BOOL set_about(HWND dialog, LONG pair) {
  return pmres::set_credit_pair(dialog, texts.credits, pair, CMT_PI_CREDIT1, CMT_PI_CREDIT2);
}
