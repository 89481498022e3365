// The comment text that a files.bbs description becomes in a JPEG.
#pragma once
#include <string>

// At most this many characters are stored.
inline constexpr std::size_t jpeg_desc_limit = 2047;

// DESCSEP becomes a line feed; the text ends where "[ Resinfo" begins, so
// the picture information is never stored.
std::string jpeg_comment_from_description(const std::string& description, char descsep);
