// Walks the marker segments of a JPEG up to its frame header, collecting
// the text of the comment segments on the way.
#pragma once
#include <cstdint>
#include <string>

#include "byte_stream.h"

struct jpeg_info {
  byte_stream stream;           // opened and closed by the caller
  std::int32_t width = 0;       // from the frame header
  std::int32_t height = 0;
  std::int32_t components = 0;
  std::int32_t precision = 0;
  std::int32_t soi_offset = 0;  // offset of the 0xFF before the SOI code
};

// The one record of this run.
jpeg_info& run_jpeg_info();

// Texts of the comment segments met by the last scans, one after the
// other; at most comment_text_limit characters. Callers empty it first.
extern std::string comment_text;
inline constexpr std::size_t comment_text_limit = 2499;

// 1 when a baseline or extended sequential frame header (SOF0, SOF1) with a
// positive height, width and component count was read into `info`, else 0.
// Anything may stand before the JPEG data.
int scan_jpeg(jpeg_info& info);
