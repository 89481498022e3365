/*
 * Turns the comment stored in a picture into extracted_desc and cleans the work directory on every
 * way out. For a JPEG the scan collects the raw text in comment_text and the lines are filtered
 * here. GIF and TIFF share one step that calls their reader in comment mode. Reading has to be
 * finished before the cleaning, which deletes the picture.
 */
#include "picture_comments.h"

#include "archives.h"
#include "work_dir.h"
#include "engine_state.h"
#include "gif_tiff_readers.h"
#include "jpeg_scan.h"

namespace {

bool starts_with_tool_note(const std::string& text, std::size_t at) {
  return text.compare(at, 7, "CREATOR") == 0 || text.compare(at, 11, "VT-Compress") == 0;
}

// Unlike the GIF and TIFF filter: a line holding a tool's note anywhere is
// dropped whole, and empty lines are dropped too.
std::string jpeg_comment_lines(const std::string& text, char descsep) {
  std::string out;
  std::string line;
  bool dropped = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The flag covers the whole line, including what was read before the note: "by VT-Compress"
    // adds nothing.
    if (starts_with_tool_note(text, at)) dropped = true;
    const char c = text[at];
    if (c == '\n') {
      if (!line.empty() && !dropped) out += line + descsep;
      line.clear();
      dropped = false;
    } else if (c >= 0x20 && c <= 0x7E) {
      line += c;
    }
  }
  // Text after the last newline has met no line end yet, so it is added here, without a separator.
  if (!line.empty() && !dropped) out += line;
  return out;
}

int cleaned(const std::string& name, int result) {
  clean_work_dir(name);
  return result;
}

int picture_comment(const std::string& name, int (*reader)(const std::string&, bool)) {
  if (engine().options.comments_off) return cleaned(name, 1);
  const int result = reader(name, true);
  clean_work_dir(name);
  // A reader can return 0 although the filter left nothing, as for a comment of just "CREATOR:
  // tool"; that counts as no description.
  return result == 1 || extracted_desc.empty() ? 1 : 0;
}

}  // namespace

int jpeg_comment_desc(const std::string& name) {
  extracted_desc.clear();
  comment_text.clear();
  if (engine().options.comments_off) return cleaned(name, jpeg_desc_comments_off);
  jpeg_info& info = run_jpeg_info();
  if (!info.stream.open(name)) return cleaned(name, jpeg_desc_cannot_open);
  const int found = scan_jpeg(info);
  info.stream.close();
  if (found == 0) return cleaned(name, jpeg_desc_not_usable);
  extracted_desc = jpeg_comment_lines(comment_text, engine().settings.DESCSEP);
  return cleaned(name, extracted_desc.empty() ? jpeg_desc_no_comment : jpeg_desc_found);
}

int gif_comment_desc(const std::string& name) { return picture_comment(name, gif_info); }

int tiff_comment_desc(const std::string& name) { return picture_comment(name, tiff_info); }
