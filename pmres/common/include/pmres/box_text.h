// Box texts that take an argument are composed in a fixed buffer, as the
// boxes always did; whatever does not fit is cut off, never written past.
#pragma once
#include <cstddef>
#include <string>
#include "pm/os2pm.h"

namespace pmres {

constexpr std::size_t file_box_buffer = 1024;   // boxes naming a file
constexpr std::size_t result_box_buffer = 256;  // the engine-result boxes

// The format of a table (UTF-8, one %s) with text (code page 850 bytes,
// taken literally) put in, cut to buffer_size - 1 bytes.
std::string with_text(std::size_t buffer_size, const char* format_utf8, const char* text_cp850);
// The same with one %d.
std::string with_number(std::size_t buffer_size, const char* format_utf8, LONG number);
// The same with a %s and then a %d.
std::string with_text_and_number(std::size_t buffer_size, const char* format_utf8,
                                 const char* text_cp850, LONG number);
// message (code page 850) followed by the closing sentence (UTF-8); when
// both do not fit, the message is cut so that the sentence still shows.
std::string with_closing(std::size_t buffer_size, const char* message_cp850, const char* closing_utf8);

// A table text (UTF-8) as code page 850 bytes, the form every window and
// buffer of the programs holds.
std::string cp850(const char* utf8);

// Copies text (code page 850) into out with its NUL; returns out.
char* copy_out(char* out, const std::string& text);

}  // namespace pmres
