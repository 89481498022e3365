// Reads the comment of a JPEG for editing: the text of the last comment
// segment before the image data, one line per comment line.
#pragma once
#include <optional>
#include <string>

#include "jpeg_comment_rewrite.h"

// The editor's comment buffer holds at most this many characters.
inline constexpr std::size_t editor_comment_limit = 2499;

// none: the file was read; `comment` holds the last comment segment's text
// (carriage returns made line feeds, printable ASCII and code page 850
// letters kept, other control bytes dropped, one line feed at the end), or is left as the caller set it
// when there is no comment segment before the image data.
// cannot_open: `comment` is untouched. not_jpeg, premature_eof, bad_length:
// the file is malformed; `comment` holds no usable text.
// `stored`, when given, receives the bytes of that same comment segment as
// the file holds them (left as the caller set it when there is none), so
// that a comment nobody edited can be written back unchanged.
jpeg_segment_error read_jpeg_comment(const std::string& path, std::string& comment,
                                     std::optional<std::string>* stored = nullptr);
