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
  // A control character would reach files.bbs as it is: a CR ends the line
  // there for a BBS that reads lines up to CR, and what follows it would
  // be taken as an entry of its own; 0x1A ends the text for some readers,
  // ESC drives the terminal that shows it. Each becomes a blank.
  for (const char c : piece) {
    const auto byte = static_cast<unsigned char>(c);
    text_ += byte < 0x20 || byte == 0x7F ? ' ' : c;
  }
  text_ += sep_;
  ++lines_;
  return true;
}

std::string desc_text_builder::result() const {
  if (lines_ > 1) return std::string("_") + sep_ + text_;
  return text_;
}
