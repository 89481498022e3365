// How a description file (file_id.diz, desc.sdi) becomes one description:
// its non-empty lines joined by DESCSEP, cut where the text would grow
// beyond what a description can hold, control characters made blanks.
#pragma once
#include <string>
#include <string_view>

// Longest piece of a line taken as a line of its own.
inline constexpr std::size_t desc_piece_length = 254;
// Text plus one separator per line must stay within this.
inline constexpr std::size_t desc_text_limit = 2499;

class desc_text_builder {
 public:
  explicit desc_text_builder(char descsep) : sep_(descsep) {}

  // Takes one line without its line end, in pieces of desc_piece_length.
  // false once a piece did not fit: reading stops there.
  bool add_line(std::string_view line);

  // The text of the lines taken: one line as it is, more lines after "_"
  // and DESCSEP; with a trailing DESCSEP that the work directory's cleaning
  // removes.
  std::string result() const;

 private:
  bool add_piece(std::string_view piece);

  char sep_;
  std::string text_;
  int lines_ = 0;
  bool full_ = false;
};
