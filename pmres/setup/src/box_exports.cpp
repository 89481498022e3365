// The message-box exports of stp_res.
#include <string>

#include "pmres/box_text.h"
#include "pmres/message_box.h"
#include "setup_texts.h"
#include "stp_res.h"

using pmres::show_table_box;
using stp::texts;

namespace {
// The button set in each style decides which button ids the box can return.
constexpr ULONG query_yesno = MB_YESNO | MB_ICONQUESTION;              // 0x14
constexpr ULONG query_yesnocancel = MB_YESNOCANCEL | MB_ICONQUESTION;  // 0x15
constexpr ULONG warning_ok = MB_OK | MB_WARNING;                       // 0x20
}  // namespace

ULONG help_error(void) { return show_table_box(texts.help_error.text, texts.help_error.title, warning_ok); }
ULONG quit_msg(void) { return show_table_box(texts.quit.text, texts.quit.title, query_yesno); }
ULONG changes_msg(void) { return show_table_box(texts.changes.text, texts.changes.title, query_yesnocancel); }
ULONG nocfg_msg(void) { return show_table_box(texts.no_config.text, texts.no_config.title, warning_ok); }
ULONG nonum_msg(void) { return show_table_box(texts.no_number.text, texts.no_number.title, warning_ok); }

ULONG nolevel_msg(void) { return show_table_box(texts.no_level.text, texts.no_level.title, warning_ok); }

// A line of 0 or less picks the text that names the file without a line number. file must already
// be in code page 850.
ULONG nosave_msg(PCSZ file, LONG line) {
  const std::size_t room = pmres::file_box_buffer;
  const std::string place = line > 0 ? pmres::with_text_and_number(room, texts.bad_cfg_line, file, line)
                                     : pmres::with_text(room, texts.not_written, file);
  // place alone may fill the room, so the joined text is cut again. The cut falls at the end,
  // keeping the opening sentence ahead of the place.
  const std::string text = (pmres::cp850(texts.not_saved.text) + place).substr(0, room - 1);
  // The text is already in code page 850, so show_table_box would convert it a second time.
  return pmres::show_box(text.c_str(), texts.not_saved.title, MB_OK | MB_ERROR);
}
