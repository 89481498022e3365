/*
 * Walks the segments of a JPEG from its start marker and decodes comment segments into editable
 * text. The walk ends at the image data or the end marker, and a later comment segment replaces an
 * earlier one. Other segments are passed over by their length field. Errors travel up as return
 * values, and the stream closes itself when read_jpeg_comment returns.
 */
#include "jpeg_comment_reader.h"

#include "byte_stream.h"

namespace {

constexpr int end_of_file = -1;

// The length field of a segment; the error when it is missing or too small.
jpeg_segment_error read_length(byte_stream& in, int& length) {
  const int high = in.get();
  const int low = in.get();
  if (high == end_of_file || low == end_of_file) return jpeg_segment_error::premature_eof;
  // The length is big-endian and counts its own two bytes: 2 means an empty segment, and 7 leaves
  // five bytes of content.
  length = high << 8 | low;
  return length < 2 ? jpeg_segment_error::bad_length : jpeg_segment_error::none;
}

// Text beyond the limit is dropped without an error; the caller still reads the segment to its
// end.
void append_limited(std::string& comment, std::string_view text) {
  for (const char c : text) {
    if (comment.size() >= editor_comment_limit) return;
    comment += c;
  }
}

jpeg_segment_error decode_comment_segment(byte_stream& in, std::string& comment,
                                          std::optional<std::string>* stored) {
  // Clearing here makes the last segment win, and also means that a damaged one leaves no earlier
  // text intact.
  comment.clear();
  std::string bytes;
  int length = 0;
  if (const auto error = read_length(in, length); error != jpeg_segment_error::none) return error;
  int previous = end_of_file;
  for (int left = length - 2; left > 0; --left) {
    const int c = in.get();
    if (c == end_of_file) return jpeg_segment_error::premature_eof;
    bytes += static_cast<char>(c);
    if (c == '\r') {
      append_limited(comment, "\n");
    } else if (c == '\n') {
      // A carriage return has already produced the line break, so "A\r\nB" becomes "A\nB", not two
      // breaks.
      if (previous != '\r') append_limited(comment, "\n");
    } else if ((c >= 0x20 && c <= 0x7E) || c >= 0x80) {
      // Letters of code page 850 stay: the window shows them converted and
      // a save stores them back unchanged.
      const char printable = static_cast<char>(c);
      append_limited(comment, std::string_view(&printable, 1));
    }
    previous = c;
  }
  append_limited(comment, "\n");
  // Set only after the whole segment was read, so a truncated one never reaches `stored`.
  if (stored) *stored = std::move(bytes);
  return jpeg_segment_error::none;
}

jpeg_segment_error scan_for_comment(byte_stream& in, std::string& comment,
                                    std::optional<std::string>* stored) {
  if (in.get() != 0xFF || in.get() != 0xD8) return jpeg_segment_error::not_jpeg;
  for (;;) {
    int c;
    // Stray bytes before the next 0xFF are ignored; further 0xFF bytes are fill, and the first
    // different byte is the marker code.
    do {
      c = in.get();
    } while (c != 0xFF && c != end_of_file);
    while (c == 0xFF) c = in.get();
    if (c == end_of_file) return jpeg_segment_error::premature_eof;
    // Start of scan or end of image. With no comment segment before it, `comment` and `stored` are
    // still untouched.
    if (c == 0xDA || c == 0xD9) return jpeg_segment_error::none;
    jpeg_segment_error error;
    if (c == 0xFE) {
      error = decode_comment_segment(in, comment, stored);
    } else {
      int length = 0;
      error = read_length(in, length);
      if (error == jpeg_segment_error::none) {
        // Reads byte by byte instead of using skip, which can seek past the end and would not
        // notice a truncated segment.
        for (int left = length - 2; left > 0 && error == jpeg_segment_error::none; --left) {
          if (in.get() == end_of_file) error = jpeg_segment_error::premature_eof;
        }
      }
    }
    if (error != jpeg_segment_error::none) return error;
  }
}

}  // namespace

jpeg_segment_error read_jpeg_comment(const std::string& path, std::string& comment,
                                     std::optional<std::string>* stored) {
  byte_stream in;
  if (!in.open(path)) return jpeg_segment_error::cannot_open;
  return scan_for_comment(in, comment, stored);
}
