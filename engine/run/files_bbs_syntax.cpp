#include "files_bbs_syntax.h"

#include <algorithm>
#include <array>
#include <limits>

#include "console_util.h"
#include "decimal_text.h"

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

// A character that ends a line for the BBS or a text-mode reader.
bool ends_a_line(char c) { return c == '\n' || c == '\r' || c == '\x1A'; }

// Whether every counter written between `written` reads back whole, with
// the text behind it, under the BRACKETS pair `left`, `right`.
bool counter_reads_back(counter_brackets written, char left, char right) {
  if (ends_a_line(written.left) || ends_a_line(written.right)) return false;
  // Short, long and digit-rich counters before texts that begin like a
  // counter or a bracket.
  static constexpr std::int32_t counters[] = {0, 7, 290, 9099, 123456789,
                                              std::numeric_limits<std::int32_t>::max()};
  const std::string texts[] = {"x", "", "12 x", "[1]", "(1)", std::string(1, written.left),
                               std::string(1, written.right)};
  std::string line;
  for (const std::int32_t counter : counters) {
    for (const std::string& text : texts) {
      line = "A.ZIP ";
      line += written.left;
      append_zero_padded(line, counter, 3);
      line += written.right;
      line += ' ';
      line += text;
      const file_line parsed = parse_file_line(line, left, right);
      const std::size_t kept = text.find_first_not_of(" \t");
      const std::string read_text = kept == std::string::npos ? "" : text.substr(kept);
      if (parsed.name != "A.ZIP" || parsed.downloads != counter ||
          parsed.description != read_text) {
        return false;
      }
    }
  }
  return true;
}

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
  upcase_copy(line.substr(0, at), result.name);
  at = skip_blanks(line, at);
  if (at >= line.size()) return result;

  const char c = line[at];
  const bool opening = c == '(' || c == '[' || is_setting(c, bracket_left);
  if (!opening && !is_digit(c)) {
    result.description.assign(line.substr(at));
    return result;
  }
  // The closing character is looked for after the opening one and after
  // the counter's own digits: equal brackets close the counter where the
  // writer put them, and a digit as the right one never cuts the counter
  // inside its digits.
  const std::size_t start = opening ? at + 1 : at;
  std::size_t close = start;
  while (close < line.size() && is_digit(line[close])) ++close;
  for (; close < line.size(); ++close) {
    const char closing = line[close];
    if (closing == ')' || closing == ']' || is_setting(closing, bracket_right)) break;
  }
  const std::size_t digit = first_digit(line, start, close);
  if (digit != std::string_view::npos) result.downloads = read_number(line, digit);
  // Without a closing character the counter runs to the end of the line.
  if (close < line.size()) result.description.assign(line.substr(skip_blanks(line, close + 1)));
  return result;
}

counter_brackets files_bbs_brackets(const engine_settings& settings) {
  const counter_brackets configured = written_brackets(settings);
  if (counter_reads_back(configured, settings.bracket_left, settings.bracket_right)) {
    return configured;
  }
  return {};
}

void append_file_line(std::string& text, const file_entry& entry, counter_brackets brackets,
                      const engine_settings& settings) {
  text += entry.name;
  text += ' ';
  text += brackets.left;
  append_zero_padded(text, entry.downloads, 3);
  text += brackets.right;
  text += ' ';
  std::string_view rest = entry.description;
  bool continuation = false;  // the piece begins a continuation line
  for (;;) {
    const std::size_t separator = rest.find(settings.DESCSEP);
    const std::string_view piece = rest.substr(0, separator);
    // Without a MULTISTART character the reader drops a leading '>' of a
    // continuation text, and a directory's reader skips a line beginning
    // " *": a '>' in front keeps the text's own first character.
    if (continuation && !settings.MULTISTART && !piece.empty() &&
        (piece[0] == '>' || piece[0] == '*')) {
      text += '>';
    }
    text.append(piece);
    if (separator == std::string_view::npos) break;
    rest.remove_prefix(separator + 1);
    continuation = settings.MULTILINE != 0;
    if (continuation) {
      text += "\n ";
      if (settings.MULTISTART) text += settings.MULTISTART;
    } else {
      text += ' ';
    }
  }
  text += '\n';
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

bool line_can_hold_name(std::string_view name, bool path_reader) {
  const bool breaks_the_line = std::any_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
  return !name.empty() && !breaks_the_line && classify_line(name, path_reader) == line_kind::file;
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
