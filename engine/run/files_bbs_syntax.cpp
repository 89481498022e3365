#include "files_bbs_syntax.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_blanks(std::string_view text, std::size_t at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  return at;
}

// Decimal digits from `at`; values beyond int32 stay at its maximum rather
// than wrapping to a negative count.
std::int32_t read_number(std::string_view text, std::size_t at) {
  std::int64_t value = 0;
  for (; at < text.size() && is_digit(text[at]); ++at) {
    value = value * 10 + (text[at] - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) {
      return std::numeric_limits<std::int32_t>::max();
    }
  }
  return static_cast<std::int32_t>(value);
}

std::size_t first_digit(std::string_view text, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (is_digit(text[i])) return i;
  }
  return std::string_view::npos;
}

bool is_setting(char c, char setting) { return setting != '\0' && c == setting; }

}  // namespace

line_kind classify_line(std::string_view line, bool path_reader) {
  if (line.empty()) return line_kind::empty;
  if (path_reader) {
    if (line[0] == '*' || (line.size() > 1 && line[1] == '*')) return line_kind::skipped;
  } else if (line.size() > 1 && line[0] == '*' && line[1] == '*') {
    return line_kind::skipped;
  }
  if (line[0] == ' ') return line_kind::continuation;
  return line_kind::file;
}

std::string_view continuation_text(std::string_view line, char multistart) {
  if (line.size() > 1 && (line[1] == '>' || is_setting(line[1], multistart))) {
    return line.substr(2);
  }
  return line.substr(1);
}

file_line parse_file_line(std::string_view line, char bracket_left, char bracket_right) {
  file_line result;
  std::size_t at = 0;
  while (at < line.size() && !is_blank(line[at])) ++at;
  result.name.assign(line.substr(0, at));
  for (char& c : result.name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  at = skip_blanks(line, at);
  if (at >= line.size()) return result;

  const char c = line[at];
  if (c != '(' && c != '[' && !is_setting(c, bracket_left) && !is_digit(c)) {
    result.description.assign(line.substr(at));
    return result;
  }
  // Only the right bracket may close the counter at its own first character.
  std::size_t close = std::string_view::npos;
  if (is_setting(c, bracket_right)) {
    close = at;
  } else {
    for (std::size_t i = at + 1; i < line.size(); ++i) {
      if (line[i] == ')' || line[i] == ']' || is_setting(line[i], bracket_right)) {
        close = i;
        break;
      }
    }
  }
  if (close == std::string_view::npos) {
    const std::size_t digit = first_digit(line, at, line.size());
    if (digit != std::string_view::npos) result.downloads = read_number(line, digit);
    return result;
  }
  const std::size_t digit = first_digit(line, at, close);
  if (digit != std::string_view::npos) result.downloads = read_number(line, digit);
  result.description.assign(line.substr(skip_blanks(line, close + 1)));
  return result;
}

void cut_resinfo(std::string& description) {
  std::size_t cut = description.find("[ Resinfo");
  if (cut == std::string::npos) return;
  if (cut > 0 && description[cut - 1] == '>') --cut;
  if (cut > 0) {
    const auto before = static_cast<unsigned char>(description[cut - 1]);
    if (before < 0x21 || before > 0x7D) --cut;
  }
  description.resize(cut);
}

bool is_plain_file_name(std::string_view name) {
  // One look-up per character: every file of every area is checked.
  static constexpr std::array<bool, 256> barred = [] {
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 0x20; ++byte) table[byte] = true;
    for (const unsigned char byte : {'\\', '/', ':', '\x7F'}) table[byte] = true;
    return table;
  }();
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return barred[static_cast<unsigned char>(c)]; });
}
