#include "resinfo.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine_state.h"
#include "media.h"

std::string resinfo_text;

void set_resinfo(const char* format, ...) {
  char text[3000];
  std::va_list values;
  va_start(values, format);
  const int length = std::vsnprintf(text, sizeof text, format, values);
  va_end(values);
  // By length, not up to a NUL: DESCSEP may be any byte.
  resinfo_text.assign(text, length < 0 ? 0 : std::min<std::size_t>(length, sizeof text - 1));
}

int descsep() { return static_cast<unsigned char>(engine().settings.DESCSEP); }
