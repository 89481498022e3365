// The message-box exports of shl_res.
#include "pmres/box_text.h"
#include "pmres/message_box.h"
#include "shell_texts.h"
#include "shl_res.h"

using pmres::show_box;
using pmres::show_table_box;
using shl::texts;

namespace {
// The style decides what a caller can learn: an MB_OK box offers no choice, so only the
// query_yesno exports (quit, reset, cancel, overwrite) return an answer to act on.
constexpr ULONG query_ok = MB_OK | MB_ICONQUESTION;       // 0x10
constexpr ULONG query_yesno = MB_YESNO | MB_ICONQUESTION; // 0x14
constexpr ULONG warning_ok = MB_OK | MB_WARNING;          // 0x20
}  // namespace

// Fixed texts go straight from the table to show_table_box; exports with a parameter build their
// text first and call show_box.
ULONG help_error(void) { return show_table_box(texts.help_error.text, texts.help_error.title, warning_ok); }
ULONG quit_msg(void) { return show_table_box(texts.quit.text, texts.quit.title, query_yesno); }
ULONG reset_msg(void) { return show_table_box(texts.reset.text, texts.reset.title, query_yesno); }
ULONG sel_error(void) { return show_table_box(texts.sel_error.text, texts.sel_error.title, query_ok); }
ULONG cancel_msg(void) { return show_table_box(texts.cancel.text, texts.cancel.title, query_yesno); }

// show_box gets a pointer into the local string, which lives only until the return.
ULONG owr_msg(PCSZ file_name) {
  std::string text = pmres::with_text(pmres::file_box_buffer, texts.overwrite.text, file_name);
  return show_box(text.c_str(), texts.overwrite.title, query_yesno);
}

ULONG werror_msg(PCSZ file_name) {
  std::string text = pmres::with_text(pmres::file_box_buffer, texts.write_error.text, file_name);
  return show_box(text.c_str(), texts.write_error.title, query_ok);
}

ULONG load_msg(PCSZ file_name) {
  std::string text = pmres::with_text(pmres::file_box_buffer, texts.load_error.text, file_name);
  return show_box(text.c_str(), texts.load_error.title, query_ok);
}

ULONG oldset_msg(void) {
  return show_table_box(texts.old_settings.text, texts.old_settings.title, query_ok);
}

// Uses with_number and result_box_buffer where the file boxes use with_text and file_box_buffer,
// so engine_error.text needs a placeholder for a number.
ULONG znd_ex_error(LONG exit_code) {
  std::string text = pmres::with_number(pmres::result_box_buffer, texts.engine_error.text, exit_code);
  return show_box(text.c_str(), texts.engine_error.title, warning_ok);
}

ULONG znd_ex_ok(void) { return show_table_box(texts.engine_ok.text, texts.engine_ok.title, warning_ok); }
ULONG znd_ex_show(void) { return show_table_box(texts.engine_show.text, texts.engine_show.title, warning_ok); }
