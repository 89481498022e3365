// Code page 850 bytes (names and descriptions from the BBS, profile values)
// and UTF-8 (console and GUI on Linux).
#pragma once
#include <string>
#include <string_view>

namespace os2 {

// Each byte of code page 850 as UTF-8; ASCII passes unchanged.
std::string cp850_to_utf8(std::string_view cp850);

// UTF-8 to code page 850; a character the code page lacks becomes '?'.
// Invalid UTF-8 bytes are taken as code page 850 bytes unchanged.
std::string utf8_to_cp850(std::string_view utf8);

// Whether the text is valid UTF-8 (ASCII is).
bool is_utf8(std::string_view text);

// UTF-8 to code page 850 without any loss: false, with `cp850` undefined,
// when the text is no valid UTF-8 or holds a character the code page lacks.
bool utf8_to_cp850_exactly(std::string_view utf8, std::string& cp850);

// The character a code page 850 byte stands for (Unicode), and the byte of
// a character (-1 when the code page lacks it).
char32_t cp850_character(unsigned char byte);
int cp850_byte(char32_t character);

}  // namespace os2
