// The text exports of stp_res: tab texts, window title, credits.
#include "pmres/box_text.h"
#include "setup_texts.h"
#include "stp_res.h"

using stp::texts;

// Pages outside 1..14 get the empty text rather than a read past the table.
PSZ get_page_tab(LONG page, PSZ out) {
  const char* tab = page >= 1 && page <= STP_PAGE_COUNT ? texts.page_tabs[page] : "";
  return pmres::copy_out(out, pmres::cp850(tab).substr(0, STP_TAB_TEXT_SIZE - 1));
}

PSZ gen_title(PCSZ editor_version, PCSZ engine_version, PSZ out) {
  std::string title = pmres::cp850(texts.title_head);
  title += editor_version ? editor_version : "";
  title += pmres::cp850(texts.title_engine);
  title += engine_version ? engine_version : "";
  return pmres::copy_out(out, title);
}

BOOL set_about(HWND dialog, LONG pair) {
  return pmres::set_credit_pair(dialog, texts.credits, pair, STP_PI_CREDIT1, STP_PI_CREDIT2);
}
