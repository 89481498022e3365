// Small console and text helpers shared by the engine and the converter.
#pragma once
#include <string>
#include <string_view>

// Progress spinner on standard output. The caller prints its text, calls
// spin_reset, spin_step once per unit of work, then spin_erase and a line end.
// Prints one blank and starts the sequence | / - \ - again.
void spin_reset();
// Backspace and the next character of the sequence.
void spin_step();
// Backspace and a blank: removes the last character shown.
void spin_erase();
// Index (0 to 4) of the character the next spin_step shows.
int spin_position();

// c with a..z made A..Z; every other byte unchanged (code page 850
// letters above 0x7F stay as they are).
inline char upcase_char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// target = source with each byte as upcase_char makes it.
void upcase_copy(std::string_view source, std::string& target);

// target = source without its leading blanks and tabs; trailing ones stay.
void trim_left(std::string_view source, std::string& target);
