/*
 * Composes message texts and writes them. Arguments in code page 850 become UTF-8 first, format()
 * then puts them into a pattern, and msg_out() hands the result to DosWrite in one call and
 * returns its code.
 */
#include "console_out.h"

#include <cstdarg>
#include <cstdio>

#include "os2base/codepage.h"
#include "os2base/console.h"

namespace znd {

std::uint32_t msg_out(std::uint32_t handle, std::string_view text) {
  ULONG written = 0;
  return DosWrite(handle, text.data(), static_cast<ULONG>(text.size()), &written);
}

std::string format(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  va_list measure;
  va_copy(measure, args);
  // The first pass only measures, on a copy, because vsnprintf uses up its argument list.
  const int length = std::vsnprintf(nullptr, 0, pattern, measure);
  va_end(measure);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length));
    std::vsnprintf(text.data(), text.size() + 1, pattern, args);
  }
  va_end(args);
  return text;
}

std::string shown(const char* cp850) {
  return os2::cp850_to_utf8(cp850 != nullptr ? cp850 : "(null)");
}

std::string shown_char(int cp850) {
  return os2::cp850_to_utf8(std::string(1, static_cast<char>(cp850)));
}

}  // namespace znd
