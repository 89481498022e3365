/*
 * Copies the printable ASCII of a picture comment, turns each newline into descsep, and drops a
 * line's text from a tool's note onward.
 */
#include "gif_tiff_readers.h"

std::string filter_picture_comment(const std::string& text, char descsep) {
  std::string out;
  bool dropping = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.compare(at, 7, "CREATOR") == 0 || text.compare(at, 11, "VT-Compress") == 0) {
      dropping = true;
    }
    const char c = text[at];
    if (c == '\n') {
      dropping = false;
      out += descsep;
    } else if (c >= 0x20 && c <= 0x7E && !dropping) {
      out += c;
    }
  }
  return out;
}
