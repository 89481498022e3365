/*
 * Reads profile text into lines or entries and prints entries back as text. The syntax is checked
 * in scan_profile(), which ties each line to its byte range; parse_profile() then feeds the key
 * lines to profile_entries::set(), so the last of several equal keys wins. The parse helpers work
 * on string views: parse_quoted() moves its caller's view past what it read, and the caller has to
 * check what is left. The printing side picks between plain, quoted and hex forms to suit what the
 * scan accepts.
 */
#include "profile_format.h"

#include <algorithm>
#include <cstdio>

namespace os2::detail {

namespace {

const char hex_digits[] = "0123456789ABCDEF";

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// CR is dropped at the end only, where it belongs to a CR LF line end; one at the front stays.
std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && (is_blank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string quote(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    // Where char is signed, a byte from 0x80 up would be negative, and its shift would index
    // outside hex_digits.
    unsigned char b = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b >= 0x7F) {
      // Two digits are written each time and parse_quoted() takes exactly two, so a digit that
      // follows in the text is not drawn into the escape: LF and then "1" is written \x0A1.
      out += "\\x";
      out += hex_digits[b >> 4];
      out += hex_digits[b & 0x0F];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

// Names that would not read back unquoted are written quoted.
std::string print_name(std::string_view name) {
  // The scan trims unquoted names, so a blank at either end would be lost without quotes.
  bool plain = !name.empty() && !is_blank(name.front()) && !is_blank(name.back());
  for (char c : name) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b >= 0x7F || std::string_view("=[]\"\\;").find(c) != std::string_view::npos) {
      plain = false;
    }
  }
  return plain ? std::string(name) : quote(name);
}

std::string print_value(const std::string& value) {
  // Quoted form is for values whose single NUL is their last byte: A B NUL prints as "AB". A NUL
  // further in, as in A NUL B NUL, gives hex: 41 00 42 00, and an empty value gives a bare hex:
  // with no digits.
  bool text = !value.empty() && value.back() == '\0' &&
              value.find('\0') == value.size() - 1;
  if (text) return quote(std::string_view(value).substr(0, value.size() - 1));
  std::string out = "hex:";
  for (char c : value) {
    unsigned char b = static_cast<unsigned char>(c);
    out += ' ';
    out += hex_digits[b >> 4];
    out += hex_digits[b & 0x0F];
  }
  return out;
}

// Reads a quoted string at the start of `s`; `s` is left after the closing quote.
bool parse_quoted(std::string_view& s, std::string& out, std::string& why) {
  out.clear();
  // Takes off the opening quote, which the caller has to have seen; `s` must not be empty here.
  s.remove_prefix(1);
  while (!s.empty()) {
    char c = s.front();
    s.remove_prefix(1);
    if (c == '"') return true;
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash as the very last byte counts as a missing closing quote, not as a bad escape.
    if (s.empty()) break;
    char e = s.front();
    s.remove_prefix(1);
    if (e == '\\' || e == '"') {
      out += e;
    } else if (e == 'x' && s.size() >= 2 && hex_value(s[0]) >= 0 && hex_value(s[1]) >= 0) {
      // For \x41 this is 4 * 16 + 1 = 65, the letter A.
      out += static_cast<char>(hex_value(s[0]) * 16 + hex_value(s[1]));
      s.remove_prefix(2);
    } else {
      why = "bad escape in quoted text";
      return false;
    }
  }
  if (why.empty()) why = "quoted text without its closing quote";
  return false;
}

// Blanks may stand between pairs but not inside one: "4142" and "41 42" both give two bytes, while
// "4 1" is refused. No digits at all is a valid, empty value.
bool parse_hex(std::string_view s, std::string& out, std::string& why) {
  out.clear();
  for (;;) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    if (s.empty()) return true;
    if (s.size() < 2 || hex_value(s[0]) < 0 || hex_value(s[1]) < 0) {
      why = "hex data is not pairs of hex digits";
      return false;
    }
    out += static_cast<char>(hex_value(s[0]) * 16 + hex_value(s[1]));
    s.remove_prefix(2);
  }
}

bool parse_value(std::string_view s, std::string& value, std::string& why) {
  s = trim(s);
  if (!s.empty() && s.front() == '"') {
    if (!parse_quoted(s, value, why)) return false;
    if (!trim(s).empty()) {
      why = "text after the closing quote";
      return false;
    }
    // Puts back the NUL that print_value() leaves out of the quoted form.
    value += '\0';
    return true;
  }
  // The prefix is taken in all lower or all upper case; a mix such as Hex: is refused.
  if (s.size() >= 4 && (s.substr(0, 4) == "hex:" || s.substr(0, 4) == "HEX:")) {
    return parse_hex(s.substr(4), value, why);
  }
  why = "value is neither quoted text nor hex: data";
  return false;
}

}  // namespace

// Names are compared byte for byte, case included. The pointer leads into the vector, so a later
// set() that adds an application can leave it dangling.
const profile_keys* profile_entries::find_app(std::string_view app) const {
  for (const auto& a : apps) {
    if (a.first == app) return &a.second;
  }
  return nullptr;
}

const std::string* profile_entries::find(std::string_view app, std::string_view key) const {
  const profile_keys* keys = find_app(app);
  if (keys == nullptr) return nullptr;
  for (const auto& k : *keys) {
    if (k.first == key) return &k.second;
  }
  return nullptr;
}

// A key that is there keeps its place and gets the new value; a new key or application goes to the
// end, which keeps file order.
void profile_entries::set(std::string_view app, std::string_view key, std::string value) {
  auto a = std::find_if(apps.begin(), apps.end(), [&](const auto& x) { return x.first == app; });
  if (a == apps.end()) {
    apps.emplace_back(std::string(app), profile_keys{});
    // Adding may have moved the vector's storage, so the iterator is taken anew.
    a = apps.end() - 1;
  }
  for (auto& k : a->second) {
    if (k.first == key) {
      k.second = std::move(value);
      return;
    }
  }
  a->second.emplace_back(std::string(key), std::move(value));
}

// On failure `lines` holds the lines before the bad one. On success `message` and `error_line` are
// not touched.
bool scan_profile(std::string_view text, std::vector<profile_line>& lines, std::string& message,
                  int& error_line) {
  lines.clear();
  std::string app;
  bool in_app = false;
  int line_no = 0;
  std::size_t offset = 0;
  auto refuse = [&](const std::string& why) {
    message = "line " + std::to_string(line_no) + ": " + why;
    error_line = line_no;
    return false;
  };
  while (offset < text.size()) {
    ++line_no;
    profile_line entry;
    entry.begin = offset;
    auto lf = text.find('\n', offset);
    // The range takes in the LF, so ranges join without gaps: in `[A]`, CR LF, `K = "x"` the lines
    // are 0 to 5 and 5 to 12. A text that ends in LF gives no extra empty line.
    entry.end = lf == std::string_view::npos ? text.size() : lf + 1;
    std::string_view line = trim(text.substr(offset, lf == std::string_view::npos ? lf : lf - offset));
    offset = entry.end;
    if (line.empty() || line.front() == ';') {
      lines.push_back(std::move(entry));
      continue;
    }
    std::string why;
    if (line.front() == '[') {
      std::string_view rest = line.substr(1);
      std::string name;
      if (!rest.empty() && rest.front() == '"') {
        if (!parse_quoted(rest, name, why)) return refuse(why);
      } else {
        // An unquoted name ends at the first ], which stays in `rest` for the check below. Without
        // any ] `rest` becomes empty and is refused there.
        auto close = rest.find(']');
        name = std::string(trim(rest.substr(0, close)));
        rest.remove_prefix(close == std::string_view::npos ? rest.size() : close);
      }
      rest = trim(rest);
      // Nothing but blanks may follow the ], so a comment behind a heading is refused too.
      if (rest != "]" || name.empty()) return refuse("bad application heading");
      app = name;
      in_app = true;
      entry.what = profile_line::kind::heading;
      entry.app = std::move(name);
      lines.push_back(std::move(entry));
      continue;
    }
    if (!in_app) return refuse("key before any [application]");
    std::string key;
    std::string_view rest = line;
    if (rest.front() == '"') {
      if (!parse_quoted(rest, key, why)) return refuse(why);
      rest = trim(rest);
    } else {
      // The first = ends an unquoted key; a key that contains one has to be quoted.
      auto eq = rest.find('=');
      key = std::string(trim(rest.substr(0, eq)));
      rest.remove_prefix(eq == std::string_view::npos ? rest.size() : eq);
    }
    if (rest.empty() || rest.front() != '=' || key.empty()) return refuse("expected KEY = value");
    if (!parse_value(rest.substr(1), entry.value, why)) return refuse(why);
    entry.what = profile_line::kind::key;
    entry.app = app;
    entry.key = std::move(key);
    lines.push_back(std::move(entry));
  }
  return true;
}

bool parse_profile(std::string_view text, profile_entries& out, std::string& message,
                   int& error_line) {
  // Cleared before the scan, so a refused text leaves `out` empty and not with its old entries.
  out.apps.clear();
  std::vector<profile_line> lines;
  if (!scan_profile(text, lines, message, error_line)) return false;
  // An application comes into being with its first key, so a heading without keys leaves no trace
  // in `out`.
  for (profile_line& line : lines)
    if (line.what == profile_line::kind::key) out.set(line.app, line.key, std::move(line.value));
  return true;
}

bool parse_profile(std::string_view text, profile_entries& out, std::string& message) {
  int error_line = 0;
  return parse_profile(text, out, message, error_line);
}

std::string print_key_line(std::string_view key, const std::string& value) {
  return print_name(key) + " = " + print_value(value);
}

std::string print_heading(std::string_view app) { return "[" + print_name(app) + "]"; }

// Applications are parted by a blank line and lines end in LF. Entries hold no comments, so those
// of a parsed file are not printed; edited_profile() is the way to keep them.
std::string print_profile(const profile_entries& entries) {
  std::string out;
  for (const auto& [app, keys] : entries.apps) {
    if (!out.empty()) out += '\n';
    out += print_heading(app);
    out += '\n';
    for (const auto& [key, value] : keys) {
      out += print_key_line(key, value);
      out += '\n';
    }
  }
  return out;
}

}  // namespace os2::detail
