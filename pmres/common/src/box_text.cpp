/*
 * Turns UTF-8 table texts into code page 850, fills in arguments and cuts the result to a buffer
 * size that includes the terminating zero. Text arguments must already be in code page 850; a null
 * one counts as empty.
 */
#include "pmres/box_text.h"
#include <cstdio>
#include <cstring>
#include <vector>
#include "os2base/codepage.h"

namespace pmres {
namespace {

// snprintf into a buffer of the box's size: the result is cut, never
// overrun. The format comes from our own tables, never from a caller.
template <typename... Args>
std::string format_into(std::size_t buffer_size, const char* format_utf8, Args... args) {
  std::string format = cp850(format_utf8);
  std::vector<char> buffer(buffer_size, '\0');
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(buffer.data(), buffer.size(), format.c_str(), args...);
#pragma GCC diagnostic pop
  return buffer.data();
}

}  // namespace

std::string cp850(const char* utf8) { return os2::utf8_to_cp850(utf8 ? utf8 : ""); }

std::string with_text(std::size_t buffer_size, const char* format_utf8, const char* text_cp850) {
  return format_into(buffer_size, format_utf8, text_cp850 ? text_cp850 : "");
}

std::string with_number(std::size_t buffer_size, const char* format_utf8, LONG number) {
  return format_into(buffer_size, format_utf8, static_cast<int>(number));
}

std::string with_text_and_number(std::size_t buffer_size, const char* format_utf8,
                                 const char* text_cp850, LONG number) {
  return format_into(buffer_size, format_utf8, text_cp850 ? text_cp850 : "", static_cast<int>(number));
}

// The message gives way before the closing. With 20 bytes, room is 19: a 15-character message and
// an 8-character closing become 11 characters of message and the whole closing.
std::string with_closing(std::size_t buffer_size, const char* message_cp850, const char* closing_utf8) {
  std::string closing = cp850(closing_utf8);
  std::string message = message_cp850 ? message_cp850 : "";
  // buffer_size must be at least 1, or this unsigned subtraction wraps.
  std::size_t room = buffer_size - 1;
  if (closing.size() > room) return closing.substr(0, room);
  if (message.size() + closing.size() > room) message.resize(room - closing.size());
  return message + closing;
}

char* copy_out(char* out, const std::string& text) {
  // The extra byte is the terminating zero, so out must hold text.size() + 1 bytes.
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

}  // namespace pmres
