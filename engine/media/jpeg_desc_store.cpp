// The -C step: a file's description becomes its JPEG comment.
#include "work_dir.h"
#include "engine_state.h"
#include "byte_stream.h"
#include "jpeg_comment_rewrite.h"
#include "jpeg_desc_text.h"
#include "media.h"
#include "picture_comments.h"
#include "os2base/console.h"
#include "os2base/files.h"

void store_desc_in_jpeg(const std::string& directory, const std::string& name,
                        const std::string& description) {
  const engine_state& state = engine();
  const std::string picture = directory + name;
  const std::string text = jpeg_comment_from_description(description, state.settings.DESCSEP);
  const os2::file_status before = os2::query_file_info(picture);
  const std::string work_copy = work_copy_path("zarno.jpg");

  // The copy is written among nothing else: a leftover under its name
  // could lead it elsewhere.
  if (!work_dir_ready()) return;
  // The test deletes its copy; a creator line alone counts as no comment.
  os2::copy_file(picture, work_copy);
  const int test = jpeg_comment_desc(work_copy);
  if (test != jpeg_desc_no_comment && !state.options.overwrite_comments) return;

  byte_stream readable;
  if (!readable.open(picture)) {
    // Unbuffered like every other message, so that it keeps its place.
    os2::console_write(HF_STDOUT, "Mist\n");
    return;
  }
  readable.close();
  // The picture is replaced only by a complete rewrite; a failed one
  // leaves it as it was.
  os2::copy_file(picture, work_copy);
  write_jpeg_comment(work_copy, picture, text);
  os2::delete_file(work_copy);
  if (before.exists) os2::set_file_time(picture, before.mtime);
}
