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

}  // namespace os2
