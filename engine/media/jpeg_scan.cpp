#include "jpeg_scan.h"

std::string comment_text;

jpeg_info& run_jpeg_info() {
  static jpeg_info info;
  return info;
}

namespace {

constexpr int end_of_file = -1;

// Passes to the byte after the next run of 0xFF bytes; end_of_file when the
// file ends first.
int code_after_ff(byte_stream& in) {
  int c;
  do {
    c = in.get();
  } while (c != 0xFF && c != end_of_file);
  while (c == 0xFF) c = in.get();
  return c;
}

// Leaves the stream at the 0xFF of the first SOI marker. false without one.
bool find_start_of_image(jpeg_info& info) {
  for (;;) {
    const int code = code_after_ff(info.stream);
    if (code == end_of_file) return false;
    const std::int64_t position = info.stream.tell();
    if (position < 0) return false;
    info.soi_offset = static_cast<std::int32_t>(position - 2);
    if (code == 0xD8) return info.stream.seek(info.soi_offset);
  }
}

// The next marker code, passing over stuffed zeros of the image data.
int next_marker(byte_stream& in) {
  for (;;) {
    const int code = code_after_ff(in);
    if (code != 0x00) return code;
  }
}

// Appends one comment segment of `length` (its own two bytes included).
// A segment that holds a NUL byte adds nothing.
void append_comment(byte_stream& in, int length) {
  const std::size_t kept = comment_text.size();
  bool has_nul = false;
  int left = length - 2;
  for (; left > 0 && comment_text.size() < comment_text_limit; --left) {
    const int c = in.get();
    if (c == end_of_file) break;
    if (c == 0) has_nul = true;
    comment_text += static_cast<char>(c);
  }
  // What does not fit is passed over, so that its bytes are never taken
  // for markers.
  in.skip(left);
  if (has_nul) comment_text.resize(kept);
}

// Reads the frame header after its marker. 1 when it is usable.
int read_frame_header(jpeg_info& info) {
  byte_stream& in = info.stream;
  int bytes[8];
  for (int& byte : bytes) {
    byte = in.get();
    // A file cut inside its frame header gives no information.
    if (byte == end_of_file) return 0;
  }
  info.precision = bytes[2];
  info.height = bytes[3] << 8 | bytes[4];
  info.width = bytes[5] << 8 | bytes[6];
  info.components = bytes[7];
  return info.height > 0 && info.width > 0 && info.components > 0 ? 1 : 0;
}

}  // namespace

int scan_jpeg(jpeg_info& info) {
  if (!find_start_of_image(info)) return 0;
  byte_stream& in = info.stream;
  for (;;) {
    const int code = next_marker(in);
    if (code == end_of_file) return 0;
    if (code == 0xC0 || code == 0xC1) return read_frame_header(info);
    if (code == 0xD8 || code == 0xD9 || code == 0x01 || (code >= 0xD0 && code <= 0xD7)) continue;
    const int length = read_u16_be(in);
    if (in.at_end()) return 0;
    if (code == 0xFE) {
      append_comment(in, length);
      continue;
    }
    if (length < 2) return 0;
    in.skip(length - 2);
  }
}
