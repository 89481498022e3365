#include "comment_io.h"

#include <cstdlib>
#include <optional>

#include "cmt_res.h"
#include "version_info.h"
#include "main_dialog_fields.h"
#include "byte_stream.h"
#include "jpeg_comment_reader.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "tree/private_temp.h"
#include "pmsupport/pm_program.h"
#include "zncom_values.h"

namespace {

// The reader's complaint in the language library's words; nullptr for a
// failure that is no fault of the picture.
const char* fatal_text(jpeg_segment_error error) {
  switch (error) {
    case jpeg_segment_error::not_jpeg: return jpeg_error_text(CMT_JPEG_NOT_JPEG);
    case jpeg_segment_error::premature_eof: return jpeg_error_text(CMT_JPEG_PREMATURE_EOF);
    case jpeg_segment_error::bad_length: return jpeg_error_text(CMT_JPEG_BAD_LENGTH);
    case jpeg_segment_error::sos_before_sof: return jpeg_error_text(CMT_JPEG_SOS_BEFORE_SOF);
    default: return nullptr;
  }
}

bool same_file(const std::string& one, const std::string& other) {
  return os2::to_linux(one) == os2::to_linux(other);
}

// The reader ends every comment it read with a line end of its own, which
// is no part of the comment: shown, it would put text typed at the end of
// the last line on a line of its own.
std::string without_reader_line_end(std::string comment) {
  if (comment.ends_with('\n')) comment.pop_back();
  return comment;
}

bool can_open(const std::string& path) {
  byte_stream in;
  return in.open(path);
}

}  // namespace

std::string with_creator_line(const std::string& text) {
  std::string stored = text;
  if (stored.find("CREATOR") == std::string::npos)
    stored = std::string("CREATOR: ZNCom ") + version_info::version + "\n" + stored;
  // The sysop's text gives way; the creator line stays first.
  if (stored.size() > comment_buffer - 1) stored.resize(comment_buffer - 1);
  return stored;
}

void load_comment(HWND, ULONG, MPARAM, MPARAM) {
  zncom_values& z = zncom();
  if (z.current_file.empty()) {
    pm_program().changed = 0;
    return;
  }
  if (!can_open(z.current_file)) {
    loaderr_msg(shown_name(z.current_file).c_str());
    return;
  }
  // Read before anything is shown: a file that is no usable picture is
  // told and leaves the picture that is open, and its comment, as they are.
  std::string comment;
  std::optional<std::string> stored;
  const jpeg_segment_error error = read_jpeg_comment(z.current_file, comment, &stored);
  if (error == jpeg_segment_error::cannot_open) {
    loaderr_msg(shown_name(z.current_file).c_str());
    return;
  }
  if (const char* text = fatal_text(error)) {
    badjpg_msg(shown_name(z.current_file).c_str(), text);
    return;
  }
  show_file(z.current_file);
  z.comment = stored ? without_reader_line_end(std::move(comment)) : std::move(comment);
  z.stored_comment = std::move(stored);
  WinSetDlgItemText(z.main_dialog, field_comment, z.comment.c_str());
  z.shown_comment = query_field(field_comment, comment_buffer - 1);
  pm_program().changed = 0;
}

void save_comment(HWND, ULONG, MPARAM, MPARAM, const std::string& target) {
  zncom_values& z = zncom();
  take_current_file();
  const std::string field = query_field(field_comment, comment_buffer - 1);
  const bool edited = field != z.shown_comment;
  // An unedited comment saved into its own picture: the picture stays
  // byte for byte as it is.
  if (!edited && same_file(target, z.current_file)) {
    pm_program().changed = 0;
    return;
  }
  z.comment = edited ? with_creator_line(field) : z.stored_comment.value_or("");

  // The work copy gets a name of its own in TMP, which other users may
  // write too: nothing they put there beforehand is ever written through.
  std::string picture, work_copy;
  // A comment that could not be stored stays marked as changed, so that
  // quitting or choosing another file asks about it instead of dropping it.
  if (!os2::read_file(z.current_file, picture, os2::share::deny_write) ||
      !os2::write_private_temp(z.tmp_dir, "zncom", ".jpg", picture, work_copy)) {
    jpg_gen_msg();
    return;
  }
  jpeg_segment_error why = jpeg_segment_error::none;
  // The target is replaced only once its new content is complete, so a
  // failure leaves the picture as it was.
  const bool written = write_jpeg_comment(work_copy, target, z.comment, &why) == 0;
  if (!written) {
    if (const char* text = fatal_text(why)) jpeg_fatal(text);
    jpg_gen_msg();
  }
  os2::delete_file(work_copy);
  if (written) pm_program().changed = 0;
}

void jpeg_fatal(const char* message) {
  err_display(message);
  WinPostMsg(zncom().main_dialog, WM_QUIT, MPVOID, MPVOID);
  std::exit(5);
}
