// The values the converter writes, as the exact bytes each key of
// application ZARNO receives (a text without its NUL).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using stored_values = std::map<std::string, std::string, std::less<>>;

// Longest piece of a zarno.cfg line taken as one line.
inline constexpr std::size_t cfg_line_piece = 254;

// Written when zarno.cfg names no access level: every reader of the profile
// refuses an IG-LEVEL that names none. SYSOP keeps the sysop's own (and the
// hidden) areas out of the lists that users download.
inline constexpr const char* fallback_ig_level = "SYSOP";

// Every key the converter writes at the value it has when zarno.cfg holds
// no line for it: MINDELAY and MULTILINE -1, switches and numbers 0, flag
// masks 1, texts empty, BRACKETS three NULs, DESCSEP and MULTISTART NUL,
// IG-LEVEL the fallback level, VERSION 's', SPECCOMB and IGCOMB 0.
stored_values default_values();

// Cuts a line (without its end) into pieces of at most 254 characters,
// each of them read as a line of its own.
std::vector<std::string_view> line_pieces(std::string_view line);

// What the conversion noticed besides the values.
struct cfg_notes {
  // The last IG-LEVEL line named no level: the fallback level was written.
  bool ig_level_replaced = false;
};

// Takes one line of zarno.cfg into `values`: skipped when empty or a
// comment, ignored when it begins with no keyword; else every keyword it
// begins with (case-insensitively) sets its key.
void apply_cfg_line(std::string_view line, stored_values& values, cfg_notes& notes);

// true when `text` begins with one of the twelve access-level names, as the
// readers of the profile test it (case-sensitive, prefix).
bool names_access_level(std::string_view text);

