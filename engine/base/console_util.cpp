#include "console_util.h"

#include <cstdio>

namespace {
// Five characters: '-' stands twice, so the turn looks even.
constexpr char spin_chars[5] = {'|', '/', '-', '\\', '-'};
int spin_pos = 0;

// Flushed at once: the message library writes unbuffered, and the spinner
// must appear after the text printed before it.
void put(const char* text) {
  std::fputs(text, stdout);
  std::fflush(stdout);
}
}  // namespace

void spin_reset() {
  spin_pos = 0;
  put(" ");
}

void spin_step() {
  const char text[3] = {'\b', spin_chars[spin_pos], '\0'};
  put(text);
  spin_pos = (spin_pos + 1) % 5;
}

void spin_erase() { put("\b "); }

int spin_position() { return spin_pos; }

void upcase_copy(std::string_view source, std::string& target) {
  target.assign(source);
  for (char& c : target) c = upcase_char(c);
}

void trim_left(std::string_view source, std::string& target) {
  std::size_t start = 0;
  while (start < source.size() && (source[start] == ' ' || source[start] == '\t')) ++start;
  target.assign(source.substr(start));
}
