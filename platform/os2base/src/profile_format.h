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
  // Removes the key; an application left without keys goes with it.
  void erase(std::string_view app, std::string_view key);
  void erase_app(std::string_view app);
};

// false with a message (naming the line) when the text is not a profile.
bool parse_profile(std::string_view text, profile_entries& out, std::string& message);

std::string print_profile(const profile_entries& entries);

}  // namespace os2::detail
