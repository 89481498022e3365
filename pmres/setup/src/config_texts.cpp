// The configuration texts of stp_res. They go into the caller's buffer
// without a length check, as the callers have always sized it; the texts
// themselves are fixed apart from the path of no_cfg.
#include <cstdio>
#include <string>
#include "pmres/box_text.h"
#include "setup_texts.h"
#include "stp_res.h"

using stp::texts;

LONG no_cfg(PSZ out, PCSZ path) {
  std::string format = pmres::cp850(texts.no_cfg);
  std::string::size_type at = format.find("%s");
  std::string text = format.substr(0, at) + (path ? path : "") + format.substr(at + 2);
  pmres::copy_out(out, text);
  return static_cast<LONG>(text.size());
}

void broken_cfg(PSZ out, LONG strict) {
  std::string text = pmres::cp850(texts.broken);
  if (strict == 0) text += pmres::cp850(texts.broken_loose);
  pmres::copy_out(out, text);
}

LONG bad_cfg(PSZ out, PCSZ file, LONG line) {
  const std::string text =
      line > 0 ? pmres::with_text_and_number(STP_PLACE_TEXT_SIZE, texts.bad_cfg_line, file, line)
               : pmres::with_text(STP_PLACE_TEXT_SIZE, texts.bad_cfg_file, file);
  pmres::copy_out(out, text);
  return static_cast<LONG>(text.size());
}

void incompat_cfg(PSZ out, ULONG found_version, ULONG expected_version, LONG strict) {
  std::string format = pmres::cp850(texts.incompat);
  char text[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(text, sizeof text, format.c_str(), static_cast<int>(expected_version & 0xFF),
                static_cast<int>(found_version & 0xFF));
#pragma GCC diagnostic pop
  std::string result = text;
  if (strict == 0) result += pmres::cp850(texts.incompat_loose);
  pmres::copy_out(out, result);
}
