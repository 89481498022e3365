/*
 * Turns lines of zarno.cfg into the stored bytes of each profile key. A caller starts with
 * default_values, cuts each line with line_pieces and passes the pieces to apply_cfg_line, which
 * looks for keywords and overwrites their entries with the result of converted. All steps work on
 * the caller's one map, so a later line wins and a key without a line keeps its default.
 */
#include "cfg_values.h"

#include <limits>

#include "cfg_keywords.h"
#include "console_util.h"
#include "profilekeys/access_levels.h"
#include "profilekeys/profile_key_table.h"
#include "profilekeys/stored_values.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal digits; huge numbers stop at the largest int32
// instead of wrapping into a negative delay.
std::int32_t leading_number(std::string_view value) {
  std::int64_t n = 0;
  for (char c : value) {
    if (!is_digit(c)) break;
    // `n` is no larger than the int32 maximum when a digit is added, so the 64-bit product cannot
    // overflow however many digits follow.
    n = n * 10 + (c - '0');
    if (n > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(n);
}

// n mod 32 of the leading digits, exact for any length.
unsigned leading_number_mod_32(std::string_view value) {
  unsigned n = 0;
  for (char c : value) {
    if (!is_digit(c)) break;
    // Reducing at each digit loses nothing, because the next remainder depends only on the
    // previous one: "33" gives 3, then 33 % 32 = 1.
    n = (n * 10 + static_cast<unsigned>(c - '0')) % 32;
  }
  return n;
}

std::string switch_bytes(bool on) { return profile_keys::number_bytes(on ? 1 : 0); }

// The value from `column` on, without leading blanks and tabs; empty when
// the line ends before that column.
std::string value_from(std::string_view line, std::size_t column) {
  std::string value;
  // substr throws when its start lies past the end, so a line shorter than the column must not get
  // there.
  if (column < line.size()) trim_left(line.substr(column), value);
  return value;
}

std::string converted(const cfg_keyword& k, std::string_view line) {
  // Handled before value_from trims the line: here a blank in the column is itself the value.
  if (k.how == conversion::column_character)
    return std::string(1, k.column < line.size() ? line[k.column] : '\0');

  const std::string value = value_from(line, k.column);
  switch (k.how) {
    case conversion::switch_yes: return switch_bytes(value.starts_with("YES"));
    case conversion::switch_on: return switch_bytes(value.starts_with("ON"));
    case conversion::reversed_switch: return switch_bytes(!value.starts_with("YES"));
    case conversion::number:
      return profile_keys::number_bytes(static_cast<std::uint32_t>(leading_number(value)));
    case conversion::flag_number:
      // The remainder keeps the shift below 32, and the unsigned 1 allows bit 31. "3" gives 8; a
      // value without digits gives 1 << 0 = 1.
      return profile_keys::number_bytes(1u << leading_number_mod_32(value));
    case conversion::level_name: return names_access_level(value) ? value : fallback_ig_level;
    case conversion::brackets: {
      std::string bytes(3, '\0');
      // Copies two characters at most, so the last byte stays NUL and the size stays 3.
      for (std::size_t i = 0; i < 2 && i < value.size(); ++i) bytes[i] = value[i];
      return bytes;
    }
    case conversion::text:
    case conversion::column_character: break;
  }
  return value;
}

}  // namespace

bool names_access_level(std::string_view text) {
  return profile_keys::level_of_name(text).has_value();
}

stored_values default_values() {
  stored_values values;
  for (const cfg_keyword& k : cfg_keywords) {
    switch (k.how) {
      case conversion::switch_yes:
      case conversion::switch_on:
      case conversion::reversed_switch:
      case conversion::number: values[k.key] = profile_keys::number_bytes(0); break;
      case conversion::flag_number: values[k.key] = profile_keys::number_bytes(1); break;
      case conversion::text: values[k.key] = ""; break;
      case conversion::level_name: values[k.key] = fallback_ig_level; break;
      case conversion::brackets: values[k.key] = std::string(3, '\0'); break;
      case conversion::column_character: values[k.key] = std::string(1, '\0'); break;
    }
  }
  // Must follow the loop, which gave this key 0. With -1 an absent line stays distinct from a line
  // whose value converts to 0.
  values["MINDELAY"] = profile_keys::number_bytes(static_cast<std::uint32_t>(-1));
  values["MULTILINE"] = profile_keys::number_bytes(static_cast<std::uint32_t>(-1));
  values["VERSION"] = std::string(1, profile_keys::current_version);
  // The old format has one flag per mask, for which both rules agree.
  values["SPECCOMB"] = profile_keys::number_bytes(0);
  values["IGCOMB"] = profile_keys::number_bytes(0);
  return values;
}

std::vector<std::string_view> line_pieces(std::string_view line) {
  std::vector<std::string_view> pieces;
  // The body runs before the test, so an empty line gives one empty piece. 255 characters give
  // pieces of 254 and 1.
  do {
    pieces.push_back(line.substr(0, cfg_line_piece));
    line.remove_prefix(pieces.back().size());
  } while (!line.empty());
  return pieces;
}

void apply_cfg_line(std::string_view line, stored_values& values, cfg_notes& notes) {
  // A line is a C string to the old format: a NUL byte ends it.
  line = line.substr(0, line.find('\0'));
  if (line.empty() || line[0] == '#') return;
  std::string upper;
  upcase_copy(line, upper);
  for (const cfg_keyword& k : cfg_keywords) {
    if (!std::string_view(upper).starts_with(k.keyword)) continue;
    // Keywords are matched in upper case, but a value such as a path may come from the line as
    // written. The column has to mean the same place in both.
    const std::string_view source = k.source == value_source::upper_cased ? upper : line;
    values[k.key] = converted(k, source);
    if (k.how == conversion::level_name)
      notes.ig_level_replaced = !names_access_level(value_from(source, k.column));
  }
}
