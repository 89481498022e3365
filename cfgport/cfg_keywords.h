// The keywords of the old text configuration zarno.cfg: where each value
// starts, how it is converted and which key of ZARNO.INI receives it.
#pragma once
#include <array>
#include <cstddef>

enum class value_source {
  as_written,   // the line as the sysop typed it
  upper_cased,  // its upcase_copy
};

enum class conversion {
  switch_yes,        // "YES..." -> 1, else 0
  switch_on,         // "ON..." -> 1, else 0
  reversed_switch,   // "YES..." -> 0, else 1 (AUTOADOPT means "do not adopt")
  number,            // leading decimal digits, else 0
  flag_number,       // n -> flag_mask with bit n mod 32
  text,              // the value as it stands
  level_name,        // text that must name an access level
  brackets,          // first two characters and a NUL
  column_character,  // the single byte at the column, untrimmed
};

struct cfg_keyword {
  const char* keyword;  // matched as a prefix of the upper-cased line
  std::size_t column;   // where the value starts (0 = first character)
  value_source source;
  conversion how;
  const char* key;      // key of application ZARNO
};

inline constexpr std::size_t cfg_keyword_count = 50;

// In the order every line is tested against them.
extern const std::array<cfg_keyword, cfg_keyword_count> cfg_keywords;

inline constexpr std::size_t converted_key_count = 53;

// Every key the converter writes, in the order it writes them: the keys of
// the keywords plus VERSION, SPECCOMB and IGCOMB.
extern const std::array<const char*, converted_key_count> converted_keys;
