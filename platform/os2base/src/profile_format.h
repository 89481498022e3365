// The profile file format: parsing and printing, no file access.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace os2::detail {

using profile_keys = std::vector<std::pair<std::string, std::string>>;  // key -> value bytes

// Applications and keys in file order; values exactly as stored.
struct profile_entries {
  std::vector<std::pair<std::string, profile_keys>> apps;

  const std::string* find(std::string_view app, std::string_view key) const;
  const profile_keys* find_app(std::string_view app) const;
  void set(std::string_view app, std::string_view key, std::string value);
};

// One line of a profile file as it stands in the text.
struct profile_line {
  enum class kind { other, heading, key };  // other: blank or "; comment"
  kind what = kind::other;
  std::size_t begin = 0;  // offset of its first byte
  std::size_t end = 0;    // offset after its line end (or the end of the text)
  std::string app;        // heading: its name; key: the application it is in
  std::string key;
  std::string value;      // key: the value bytes
};

// Every line of the text in order. false with a message naming the line,
// and that line's number (from 1), when the text is not a profile.
bool scan_profile(std::string_view text, std::vector<profile_line>& lines, std::string& message,
                  int& error_line);

// false with a message (naming the line) when the text is not a profile.
bool parse_profile(std::string_view text, profile_entries& out, std::string& message);
bool parse_profile(std::string_view text, profile_entries& out, std::string& message,
                   int& error_line);

std::string print_profile(const profile_entries& entries);
// One line of the file without its line end: "KEY = value", "[APP]".
std::string print_key_line(std::string_view key, const std::string& value);
std::string print_heading(std::string_view app);

}  // namespace os2::detail
