/*
 * Applies one change to a profile's text by copying the byte ranges of its lines into a new string
 * and adding, rewriting or leaving out lines on the way. edited_profile() sends a set to
 * with_key_set(), which falls back on with_new_application() when no line names the application,
 * and sends both kinds of erasure to without(). The offsets in `lines` index into `text`, so the
 * lines have to come from a scan of this very text.
 */
#include "profile_edit.h"

namespace os2::detail {

namespace {

using kind = profile_line::kind;

bool is_key(const profile_line& line, const profile_change& change) {
  return line.what == kind::key && line.app == change.app && line.key == change.key;
}

// The kind is tested first because a scan leaves `app` empty on comments and blank lines, which
// would otherwise match an empty application name.
bool belongs_to_app(const profile_line& line, std::string_view app) {
  return line.what != kind::other && line.app == app;
}

bool is_blank(std::string_view text, const profile_line& line) {
  if (line.what != kind::other) return false;
  for (char c : text.substr(line.begin, line.end - line.begin))
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  return true;
}

bool has_line_end(std::string_view text, const profile_line& line) {
  return line.end > line.begin && text[line.end - 1] == '\n';
}

// The line end of the line: "\r\n", "\n", or "" for a last line without one.
std::string_view line_end_of(std::string_view text, const profile_line& line) {
  if (!has_line_end(text, line)) return {};
  if (line.end - line.begin >= 2 && text[line.end - 2] == '\r') return "\r\n";
  return "\n";
}

// A line without a line end can only be the last, so in effect the first line decides; with none
// to go by it is LF.
std::string_view usual_line_end(std::string_view text, const std::vector<profile_line>& lines) {
  for (const profile_line& line : lines)
    if (has_line_end(text, line)) return line_end_of(text, line);
  return "\n";
}

std::string with_new_application(std::string_view text, std::string_view eol,
                                 const profile_change& change) {
  std::string out(text);
  if (!out.empty()) {
    // A last line without its line end needs two: one to end it, one for the blank line.
    if (out.back() != '\n') out += eol;
    out += eol;
  }
  out += print_heading(change.app);
  out += eol;
  out += print_key_line(change.key, change.value);
  out += eol;
  return out;
}

std::string with_key_set(std::string_view text, const std::vector<profile_line>& lines,
                         const profile_change& change) {
  const std::string_view eol = usual_line_end(text, lines);
  const std::string key_line = print_key_line(change.key, change.value);
  // lines.size() stands for "not found" in all three. The loop does not stop at a match, so the
  // last one wins.
  std::size_t replace = lines.size();
  std::size_t after = lines.size();
  std::size_t heading = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (is_key(lines[i], change)) replace = i;
    if (lines[i].what == kind::key && lines[i].app == change.app) after = i;
    if (lines[i].what == kind::heading && lines[i].app == change.app) heading = i;
  }
  // The sysop's spelling of an unchanged value stays.
  if (replace < lines.size() && lines[replace].value == change.value) return std::string(text);
  if (replace == lines.size() && after == lines.size()) after = heading;
  if (replace == lines.size() && after == lines.size())
    return with_new_application(text, eol, change);

  std::string out;
  out.reserve(text.size() + key_line.size() + 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const profile_line& line = lines[i];
    if (i == replace) {
      out += key_line;
      // A rewritten last line that had no line end still has none.
      out += line_end_of(text, line);
      continue;
    }
    out += text.substr(line.begin, line.end - line.begin);
    if (i == after && replace == lines.size()) {
      // Without this the new key would run on from the last line, as in `A = "1"B = "2"`.
      if (!has_line_end(text, line)) out += eol;
      out += key_line;
      out += eol;
    }
  }
  return out;
}

std::string without(std::string_view text, const std::vector<profile_line>& lines,
                    const profile_change& change) {
  std::string out;
  out.reserve(text.size());
  bool dropping_blanks = false;
  for (const profile_line& line : lines) {
    const bool drop = change.what == profile_change::kind::erase_key
                          ? is_key(line, change)
                          : belongs_to_app(line, change.app) ||
                                (dropping_blanks && is_blank(text, line));
    // Blank lines leave the flag as it is, so a whole run of them shares the fate of the last line
    // before it that was not blank. After a comment the flag is false and the blanks stay.
    if (change.what == profile_change::kind::erase_app && !is_blank(text, line))
      dropping_blanks = belongs_to_app(line, change.app);
    if (!drop) out += text.substr(line.begin, line.end - line.begin);
  }
  return out;
}

}  // namespace

std::string edited_profile(std::string_view text, const std::vector<profile_line>& lines,
                           const profile_change& change) {
  if (change.what == profile_change::kind::set_key) return with_key_set(text, lines, change);
  return without(text, lines, change);
}

}  // namespace os2::detail
