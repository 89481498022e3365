// Short header and footer lines of files.bbs and the lists, written as
// printf writes them.
#pragma once
#include <cstdio>
#include <string>

// What printf writes for `pattern` and `values`; the lines are short, a
// longer one is cut at 95 characters.
template <typename... Values>
std::string format_text(const char* pattern, Values... values) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, pattern, values...);
  return buffer;
}
