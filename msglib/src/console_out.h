// How every message reaches the console: composed whole, then written at
// once and unbuffered, so it is out before the export returns.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace znd {

inline constexpr std::uint32_t standard_output = 1;
inline constexpr std::uint32_t standard_error = 2;

// Writes `text` to `handle` with one DosWrite; returns its return code.
std::uint32_t msg_out(std::uint32_t handle, std::string_view text);

// printf into a string as long as the result needs, so no argument, however
// long, is cut or overruns anything.
std::string format(const char* pattern, ...);

// A text argument from the BBS data (code page 850) as UTF-8; a null
// pointer shows as "(null)", like printf would.
std::string shown(const char* cp850);

// A character argument (its low byte, code page 850) as UTF-8.
std::string shown_char(int cp850);

}  // namespace znd
