// The engine's usage and paged help, and the converter's texts; all on
// handle 1.
#include <string>

#include "console_out.h"
#include "message_texts.h"
#include "os2base/console.h"
#include "znd_ad.h"

namespace {

uint32_t help_out(const std::string& text) { return znd::msg_out(znd::standard_output, text); }

// The sysop reads a page before the next one scrolls it away. Without a
// terminal (cron, a redirected run, CI) there is nobody to press a key, so
// the help runs straight through.
uint32_t page_break() {
  help_out(znd::texts.help_page_break);
  os2::read_key_no_echo();
  return help_out("\n");
}

}  // namespace

extern "C" {

uint32_t print_usage(void) { return help_out(znd::texts.usage); }

uint32_t print_help(void) {
  help_out(znd::texts.usage);
  help_out(znd::texts.help_pages[0]);
  page_break();
  help_out(znd::texts.help_pages[1]);
  page_break();
  return help_out(znd::texts.help_pages[2]);
}

uint32_t cvt_head(int convert_rundate, int convert_config) {
  std::string text = znd::texts.cvt_banner;
  if (convert_rundate != 0) text += znd::texts.cvt_rundate;
  if (convert_config != 0) text += znd::texts.cvt_config;
  return help_out(text);
}

uint32_t cfg_help(void) { return help_out(znd::texts.cfg_help); }
uint32_t cfg_warning(void) { return help_out(znd::texts.cfg_warning); }

uint32_t cfg_lvl_warning(const char* level_name) {
  return help_out(znd::format(znd::texts.cfg_lvl_warning, znd::shown(level_name).c_str()));
}

}  // extern "C"
