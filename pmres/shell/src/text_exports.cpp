// The text exports of shl_res: window title, tab texts, credits.
#include <cstring>
#include "pmres/box_text.h"
#include "shell_texts.h"
#include "shl_res.h"

using shl::texts;

PSZ gen_title(PCSZ shell_version, PCSZ engine_version, PSZ out) {
  std::string title = pmres::cp850(texts.title_head);
  title += shell_version ? shell_version : "";
  title += pmres::cp850(texts.title_engine);
  title += engine_version ? engine_version : "";
  return pmres::copy_out(out, title);
}

// Pages outside 1..5 get the empty text rather than a read past the table.
PSZ get_page_tab(LONG page, PSZ out) {
  const char* tab = page >= 1 && page <= SHL_PAGE_COUNT ? texts.page_tabs[page] : "";
  std::string text = pmres::cp850(tab).substr(0, SHL_TAB_TEXT_SIZE - 1);
  return pmres::copy_out(out, text);
}

PSZ run_prompt(PSZ out) {
  return pmres::copy_out(out, pmres::cp850(texts.run_prompt).substr(0, SHL_PROMPT_TEXT_SIZE - 1));
}

BOOL set_about(HWND dialog, LONG pair) {
  return pmres::set_credit_pair(dialog, texts.credits, pair, SHL_PI_CREDIT1, SHL_PI_CREDIT2);
}
