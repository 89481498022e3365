#include "desc_text.h"

bool desc_text_builder::add_line(std::string_view line) {
  // The text is handled as a C string would be: it ends at a NUL.
  line = line.substr(0, line.find('\0'));
  if (line.empty()) return !full_;
  for (std::size_t at = 0; at < line.size() && !full_; at += desc_piece_length) {
    add_piece(line.substr(at, desc_piece_length));
  }
  return !full_;
}

bool desc_text_builder::add_piece(std::string_view piece) {
  if (full_) return false;
  if (text_.size() + piece.size() + 1 > desc_text_limit) {
    full_ = true;
    return false;
  }
  text_ += piece;
  text_ += sep_;
  ++lines_;
  return true;
}

std::string desc_text_builder::result() const {
  if (lines_ > 1) return std::string("_") + sep_ + text_;
  return text_;
}
