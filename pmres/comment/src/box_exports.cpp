// The message-box exports of cmt_res.
#include "cmt_res.h"
#include "comment_texts.h"
#include "pmres/box_text.h"
#include "pmres/message_box.h"

using cmt::texts;
using pmres::show_box;
using pmres::show_table_box;

namespace {
// Used by runerr_msg alone, the one OK box here that carries the question icon instead of the
// warning one.
constexpr ULONG query_ok = MB_OK | MB_ICONQUESTION;                    // 0x10
constexpr ULONG query_yesno = MB_YESNO | MB_ICONQUESTION;              // 0x14
constexpr ULONG query_yesnocancel = MB_YESNOCANCEL | MB_ICONQUESTION;  // 0x15
constexpr ULONG warning_ok = MB_OK | MB_WARNING;                       // 0x20
// Counts the terminating NUL, so a composed text has at most 1023 bytes.
constexpr std::size_t box_buffer = 1024;
}  // namespace

// The boxes without an argument hand text and title over as they stand in the table, in UTF-8. The
// boxes with an argument compose their text in code page 850 first and go through show_box.
ULONG help_error(void) { return show_table_box(texts.help_error.text, texts.help_error.title, warning_ok); }
ULONG desc_ch_msg(void) { return show_table_box(texts.changed.text, texts.changed.title, query_yesnocancel); }
ULONG quit_msg(void) { return show_table_box(texts.quit.text, texts.quit.title, query_yesno); }
ULONG nosel_msg(void) { return show_table_box(texts.no_selection.text, texts.no_selection.title, warning_ok); }
ULONG noview_msg(void) { return show_table_box(texts.no_viewer.text, texts.no_viewer.title, warning_ok); }
ULONG jpg_gen_msg(void) { return show_table_box(texts.jpeg_write.text, texts.jpeg_write.title, warning_ok); }

ULONG runerr_msg(PCSZ program, LONG error_code) {
  // The arguments follow the order of the placeholders in run_error, %s before %d; a translation
  // has to keep that order.
  std::string text = pmres::with_text_and_number(box_buffer, texts.run_error.text, program, error_code);
  return show_box(text.c_str(), texts.run_error.title, query_ok);
}

ULONG loaderr_msg(PCSZ file_name) {
  std::string text = pmres::with_text(box_buffer, texts.load_error.text, file_name);
  return show_box(text.c_str(), texts.load_error.title, warning_ok);
}

ULONG owr_msg(PCSZ file_name) {
  std::string text = pmres::with_text(box_buffer, texts.overwrite.text, file_name);
  return show_box(text.c_str(), texts.overwrite.title, query_yesno);
}

ULONG badjpg_msg(PCSZ file_name, PCSZ reason) {
  // The reason is appended after formatting, so a percent sign in it stays plain text. It must not
  // be null. The sum can exceed the buffer again, hence the second cut to 1023 bytes, which a very
  // long file name makes at the reason's expense.
  std::string text = pmres::with_text(box_buffer, texts.bad_jpeg.text, file_name) + reason;
  return show_box(text.substr(0, box_buffer - 1).c_str(), texts.bad_jpeg.title, warning_ok);
}

ULONG err_display(PCSZ message) {
  std::string text = pmres::with_closing(box_buffer, message, texts.fatal.text);
  return show_box(text.c_str(), texts.fatal.title, warning_ok);
}
