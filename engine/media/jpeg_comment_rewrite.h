// Puts one new comment segment into a JPEG without decoding its image:
// the header segments are copied, every comment segment before the frame
// header is left out, the new comment goes directly before the frame
// header, and the rest of the file follows unchanged.
#pragma once
#include <string>

// Why a rewrite or a comment read failed.
enum class jpeg_segment_error {
  none,
  cannot_open,    // the input cannot be opened
  not_jpeg,       // "Not a JPEG file"
  premature_eof,  // "Premature EOF in JPEG file"
  bad_length,     // "Erroneous JPEG marker length"
  sos_before_sof, // "SOS without prior SOFn"
  cannot_write,   // the output could not be written
};

// Rewrites `input` into `output` (different files) with `text` as its only
// comment before the frame header; an empty text adds none. 0 when the
// output was written completely, 5 otherwise; a failed rewrite leaves the
// output as it was (it is replaced only once the new content is complete).
// `why`, when given, receives the reason of a failure.
int write_jpeg_comment(const std::string& input, const std::string& output,
                       const std::string& text, jpeg_segment_error* why = nullptr);
