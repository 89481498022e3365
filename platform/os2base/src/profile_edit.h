// One change of a profile made to its text in place: every line the change
// does not concern keeps its bytes and its place, comments and blank lines
// included.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "profile_format.h"

namespace os2::detail {

struct profile_change {
  enum class kind { set_key, erase_key, erase_app };
  kind what = kind::set_key;
  std::string app;
  std::string key;    // set_key, erase_key
  std::string value;  // set_key
};

// The text after the change; `lines` is what scan_profile gave for `text`.
// - set_key: a key that is there gets its last line rewritten (the last one
//   is the one readers take) unless it holds the value already; a new key goes after the last key line of its
//   application (after its heading when it has none); a new application
//   goes at the end, after a blank line.
// - erase_key: every line of the key goes.
// - erase_app: its headings and key lines go, each with the blank lines
//   right after it; comments stay.
// New lines end like the file's first line does (LF when it has none).
std::string edited_profile(std::string_view text, const std::vector<profile_line>& lines,
                           const profile_change& change);

}  // namespace os2::detail
