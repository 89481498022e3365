#include "comment_io.h"

#include <cstdlib>

#include "cmt_res.h"
#include "version_info.h"
#include "main_dialog_fields.h"
#include "byte_stream.h"
#include "jpeg_comment_reader.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "pmsupport/pm_program.h"
#include "zncom_values.h"

namespace {

const char* fatal_text(jpeg_segment_error error) {
  switch (error) {
    case jpeg_segment_error::not_jpeg: return "Not a JPEG file";
    case jpeg_segment_error::premature_eof: return "Premature EOF in JPEG file";
    case jpeg_segment_error::bad_length: return "Erroneous JPEG marker length";
    case jpeg_segment_error::sos_before_sof: return "SOS without prior SOFn";
    default: return nullptr;  // not a fault of the picture
  }
}

// The work copy is deleted after every save, so a picture that is itself
// the work copy would be lost.
bool is_work_copy(const std::string& path, const std::string& work_copy) {
  return os2::to_linux(path) == os2::to_linux(work_copy);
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
    loaderr_msg(z.current_file.c_str());
    return;
  }
  WinSetDlgItemText(z.main_dialog, field_file, z.current_file.c_str());
  z.comment.clear();
  WinSetDlgItemText(z.main_dialog, field_comment, "");
  const jpeg_segment_error error = read_jpeg_comment(z.current_file, z.comment);
  if (error == jpeg_segment_error::cannot_open) return;
  if (const char* text = fatal_text(error)) jpeg_fatal(text);
  WinSetDlgItemText(z.main_dialog, field_comment, z.comment.c_str());
  pm_program().changed = 0;
}

void save_comment(HWND, ULONG, MPARAM, MPARAM, const std::string& target) {
  zncom_values& z = zncom();
  z.current_file = query_field(field_file, current_file_limit);
  z.comment = with_creator_line(query_field(field_comment, comment_buffer - 1));

  const std::string work_copy = z.tmp_dir + "/zncom.jpg";
  if (is_work_copy(z.current_file, work_copy) || is_work_copy(target, work_copy) ||
      !os2::copy_file(z.current_file, work_copy)) {
    jpg_gen_msg();
  } else {
    jpeg_segment_error why = jpeg_segment_error::none;
    // The target is replaced only once its new content is complete, so a
    // failure leaves the picture as it was.
    if (write_jpeg_comment(work_copy, target, z.comment, &why) != 0) {
      if (const char* text = fatal_text(why)) jpeg_fatal(text);
      jpg_gen_msg();
    }
    os2::delete_file(work_copy);
  }
  pm_program().changed = 0;
}

void jpeg_fatal(const char* message) {
  err_display(message);
  WinPostMsg(zncom().main_dialog, WM_QUIT, MPVOID, MPVOID);
  std::exit(5);
}
