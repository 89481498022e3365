/*
 * Builds the new JPEG in memory and writes it in one step at the end. write_jpeg_comment opens the
 * input and lends the stream and an empty string to segment_rewrite, which copies segments until
 * it has consumed the frame header's marker. The caller then appends the comment, that marker and
 * all remaining bytes. Since both work on the same stream and string, nothing may read or append
 * between the scan and these steps.
 */
#include "jpeg_comment_rewrite.h"

#include <cstdio>

#include "byte_stream.h"
#include "os2base/files.h"

namespace {

// What get() gives at the end of the input; being negative, it differs from every byte value.
constexpr int end_of_file = -1;

// 0xC4, 0xC8 and 0xCC are absent because the JPEG standard gives them other meanings than a frame
// header. End of image (0xD9) counts as well, so a file of only SOI and EOI gets its comment
// between the two.
bool is_frame_header(int code) {
  switch (code) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC5: case 0xC6: case 0xC7:
    case 0xC9: case 0xCA: case 0xCB: case 0xCD: case 0xCE: case 0xCF: case 0xD9:
      return true;
    default:
      return false;
  }
}

// One rewrite: the input stream, the new content, and the first error
// (segment_error), which ends the walk.
class segment_rewrite {
 public:
  explicit segment_rewrite(byte_stream& in, std::string& out) : in_(in), out_(out) {}

  jpeg_segment_error segment_error = jpeg_segment_error::none;

  // Copies SOI and the header segments; the frame header's code, or -1
  // after an error. Comment segments are copied only when kept.
  int scan_to_frame_header(bool keep_comments) {
    if (in_.get() != 0xFF || in_.get() != 0xD8) return fail(jpeg_segment_error::not_jpeg);
    put(0xFF);
    put(0xD8);
    for (;;) {
      const int code = next_marker();
      if (code == end_of_file) return fail(jpeg_segment_error::premature_eof);
      // The marker is consumed but not copied, because the comment has to go in front of it.
      if (is_frame_header(code)) return code;
      if (code == 0xDA) return fail(jpeg_segment_error::sos_before_sof);
      if (code == 0xFE && !keep_comments) {
        skip_segment();
      } else {
        put(0xFF);
        put(code);
        copy_segment();
      }
      if (segment_error != jpeg_segment_error::none) return -1;
    }
  }

  // Copies one segment's length field and the bytes it counts.
  void copy_segment() {
    const int high = in_.get();
    const int low = in_.get();
    if (low == end_of_file || high == end_of_file) {
      fail(jpeg_segment_error::premature_eof);
      return;
    }
    put(high);
    put(low);
    const int length = high << 8 | low;
    // The two length bytes are already in the output here; that does no harm, as
    // write_jpeg_comment drops the content after any error.
    if (length < 2) {
      fail(jpeg_segment_error::bad_length);
      return;
    }
    for (int left = length - 2; left > 0; --left) {
      const int c = in_.get();
      if (c == end_of_file) {
        fail(jpeg_segment_error::premature_eof);
        return;
      }
      put(c);
    }
  }

 private:
  int fail(jpeg_segment_error why) {
    if (segment_error == jpeg_segment_error::none) segment_error = why;
    return -1;
  }

  void put(int c) { out_ += static_cast<char>(c); }

  int next_marker() {
    // Counts only the bytes before the 0xFF run. Extra 0xFF fill bytes give no warning, but they
    // are dropped too, since the caller writes a single 0xFF.
    long passed_over = 0;
    int c = in_.get();
    for (; c != 0xFF && c != end_of_file; c = in_.get()) ++passed_over;
    while (c == 0xFF) c = in_.get();
    if (passed_over > 0) std::fputs("Warning: garbage data found in JPEG file\n", stderr);
    return c;
  }

  // Makes the same checks as copy_segment, so a comment that is to be dropped still ends the
  // rewrite when its length is bad or its end is cut off.
  void skip_segment() {
    const int high = in_.get();
    const int low = in_.get();
    if (low == end_of_file || high == end_of_file) {
      fail(jpeg_segment_error::premature_eof);
      return;
    }
    const int length = high << 8 | low;
    if (length < 2) {
      fail(jpeg_segment_error::bad_length);
      return;
    }
    for (int left = length - 2; left > 0; --left) {
      if (in_.get() == end_of_file) {
        fail(jpeg_segment_error::premature_eof);
        return;
      }
    }
  }

  byte_stream& in_;
  std::string& out_;
};

// The longest text a comment segment's 16-bit length can count.
constexpr std::size_t comment_segment_room = 0xFFFF - 2;

}  // namespace

int write_jpeg_comment(const std::string& input, const std::string& output,
                       const std::string& text, jpeg_segment_error* why) {
  auto result = [why](jpeg_segment_error error) {
    if (why) *why = error;
    return error == jpeg_segment_error::none ? 0 : 5;
  };
  byte_stream in;
  if (!in.open(input)) return result(jpeg_segment_error::cannot_open);
  if (text.size() > comment_segment_room) return result(jpeg_segment_error::bad_length);
  // The new content is built whole and put in the output's place only when
  // complete, so a failure never leaves a half-written picture.
  std::string content;
  segment_rewrite rewrite(in, content);
  const int frame_code = rewrite.scan_to_frame_header(false);
  if (rewrite.segment_error != jpeg_segment_error::none) return result(rewrite.segment_error);
  if (!text.empty()) {
    // The length counts its own two bytes and is stored high byte first: 300 characters give 302,
    // stored as 01 2E.
    const std::size_t length = text.size() + 2;
    content += '\xFF';
    content += '\xFE';
    content += static_cast<char>(length >> 8);
    content += static_cast<char>(length & 0xFF);
    content += text;
  }
  content += '\xFF';
  content += static_cast<char>(frame_code);
  // Copied without looking for markers, so comments behind the frame header stay.
  for (int c = in.get(); c != end_of_file; c = in.get()) content += static_cast<char>(c);
  // The loop ends alike at the end of the file and on a failed read; only this tells a whole copy
  // from a cut one.
  const bool read_failed = in.read_failed();
  in.close();
  if (read_failed) return result(jpeg_segment_error::premature_eof);
  if (!os2::write_file(output, content)) return result(jpeg_segment_error::cannot_write);
  return result(jpeg_segment_error::none);
}
