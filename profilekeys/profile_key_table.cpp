/*
 * Holds one constant row for each setting key and the lookup of a row by name. Callers either walk
 * setting_keys in its order or ask find_key for a single row, and take the stored form, sizes,
 * text row and editor page from there. The table is constant data, so it needs no set-up call, and
 * a pointer to a row stays valid until the program ends. A new key needs setting_key_count raised
 * along with its row: too many rows do not compile, while too few leave rows at the end whose key
 * is a null pointer.
 */
#include "profilekeys/profile_key_table.h"

namespace profile_keys {

namespace {
// Short names that keep the table's columns narrow. In a row with d the size and the buffer are
// equal, since the value has a fixed length: BRACKETS has 3 and 3, a number or mask 4 and 4.
// SYSDIR is the one text among these rows, stored as a whole block of 2048 bytes instead of by its
// length.
constexpr auto d = key_form::data;
// Rows with s give 0 as their size, because the length written depends on the text. Their buffer
// is what limits the text: 255 for FULLZIP leaves room for 254 characters and the NUL, so a longer
// one would be cut when read.
constexpr auto s = key_form::string;
}  // namespace

// clang-format off
const std::array<profile_key, setting_key_count> setting_keys = {{
    // key          form value                 size  buffer code     page     optional
    {"VERSION",     d, key_value::character,    1,    1, no_code, no_page, false},
    {"SYSDIR",      d, key_value::text,      2048, 2048, 44,      2,       false},
    {"VIRCHK",      d, key_value::number,       4,    4, 0,       11,      false},
    {"MINDELAY",    d, key_value::number,       4,    4, 1,       11,      false},
    {"ARCTEST",     d, key_value::number,       4,    4, no_code, 12,      true},
    {"VIRKILL",     d, key_value::number,       4,    4, 2,       11,      false},
    {"AUTOKILL",    d, key_value::number,       4,    4, 3,       8,       false},
    {"KILLDUPES",   d, key_value::number,       4,    4, 5,       8,       false},
    {"AUTOADOPT",   d, key_value::number,       4,    4, 6,       8,       false},
    {"PICTST",      d, key_value::number,       4,    4, 8,       8,       false},
    {"ADOPTID",     d, key_value::number,       4,    4, 9,       8,       false},
    {"CHKID",       d, key_value::number,       4,    4, 10,      8,       false},
    {"VERBOSE",     d, key_value::number,       4,    4, 14,      8,       false},
    {"MULTILINE",   d, key_value::number,       4,    4, 15,      7,       false},
    {"BAD_DEST",    s, key_value::text,         0, 2048, 43,      12,      false},
    {"BOXNAME",     s, key_value::text,         0, 1024, 16,      1,       false},
    {"TMPDIR",      s, key_value::text,         0, 2048, 11,      7,       false},
    {"FULLBACK",    s, key_value::text,         0, 1024, 22,      3,       false},
    {"FULLPACKED",  s, key_value::text,         0, 1024, 23,      3,       false},
    {"FULLZIP",     s, key_value::text,         0,  255, 21,      3,       false},
    {"FULLLIST",    s, key_value::text,         0, 1024, 20,      3,       false},
    {"NEWBACK",     s, key_value::text,         0, 1024, 27,      4,       false},
    {"NEWPACKED",   s, key_value::text,         0, 1024, 28,      4,       false},
    {"NEWZIP",      s, key_value::text,         0,  255, 26,      4,       false},
    {"NEWLIST",     s, key_value::text,         0, 1024, 25,      4,       false},
    {"SPECBACK",    s, key_value::text,         0, 1024, 31,      5,       false},
    {"SPECPACKED",  s, key_value::text,         0, 1024, 32,      5,       false},
    {"SPECZIP",     s, key_value::text,         0,  255, 30,      5,       false},
    {"SPECLIST",    s, key_value::text,         0, 1024, 29,      5,       false},
    {"TOPDOWN",     s, key_value::text,         0, 1024, 17,      2,       false},
    {"VIRSCAN",     s, key_value::text,         0, 2048, 18,      11,      false},
    {"VIRLOG",      s, key_value::text,         0, 2048, 19,      11,      false},
    {"LISTPACKER",  s, key_value::text,         0, 2048, 24,      2,       false},
    {"BOXINFO",     s, key_value::text,         0, 1024, 38,      1,       false},
    {"BRACKETS",    d, key_value::bytes,        3,    3, 35,      6,       false},
    {"IG-LEVEL",    s, key_value::text,         0,  255, 40,      7,       false},
    {"IG-FLAG",     d, key_value::mask,         4,    4, 34,      7,       false},
    {"IGCOMB",      d, key_value::number,       4,    4, 42,      7,       false},
    {"NODESC",      s, key_value::text,         0, 1024, 36,      6,       false},
    {"MODDESC",     s, key_value::text,         0, 2048, 12,      6,       false},
    {"DESCSEP",     d, key_value::character,    1,    1, 13,      7,       false},
    {"SYSOPNAME",   s, key_value::text,         0, 1024, 37,      1,       false},
    {"BOARDLIST",   s, key_value::text,         0, 1024, 39,      6,       false},
    {"MULTISTART",  d, key_value::character,    1,    1, 4,       7,       false},
    {"SPECFLAG",    d, key_value::mask,         4,    4, 33,      5,       false},
    {"SPECCOMB",    d, key_value::number,       4,    4, 41,      5,       false},
    {"UNZIP",       s, key_value::text,         0, 2048, no_code, 9,       true},
    {"UNLHA",       s, key_value::text,         0, 2048, no_code, 9,       true},
    {"UNARJ",       s, key_value::text,         0, 2048, no_code, 9,       true},
    {"UNARC",       s, key_value::text,         0, 2048, no_code, 9,       true},
    {"UNZOO",       s, key_value::text,         0, 2048, no_code, 9,       true},
    {"UNHA",        s, key_value::text,         0, 2048, no_code, 10,      true},
    {"UNRAR",       s, key_value::text,         0, 2048, no_code, 10,      true},
    {"UNUC2",       s, key_value::text,         0, 2048, no_code, 10,      true},
    {"UNHYP",       s, key_value::text,         0, 2048, no_code, 10,      true},
    {"UNHPK",       s, key_value::text,         0, 2048, no_code, 10,      true},
    {"ZIPTST",      s, key_value::text,         0, 2048, no_code, 13,      true},
    {"LHATST",      s, key_value::text,         0, 2048, no_code, 13,      true},
    {"ARJTST",      s, key_value::text,         0, 2048, no_code, 13,      true},
    {"ARCTST",      s, key_value::text,         0, 2048, no_code, 13,      true},
    {"ZOOTST",      s, key_value::text,         0, 2048, no_code, 13,      true},
    {"HATST",       s, key_value::text,         0, 2048, no_code, 14,      true},
    {"RARTST",      s, key_value::text,         0, 2048, no_code, 14,      true},
    {"UC2TST",      s, key_value::text,         0, 2048, no_code, 14,      true},
    {"HYPTST",      s, key_value::text,         0, 2048, no_code, 14,      true},
    {"HPKTST",      s, key_value::text,         0, 2048, no_code, 14,      true},
}};
// clang-format on

const profile_key* find_key(std::string_view key) {
  // A linear search is enough for 66 rows. The comparison covers length and bytes, so neither
  // "listpacker" nor "LIST" finds LISTPACKER, and `key` needs no NUL at its end. The loop variable
  // must stay a reference: with a copy, the address returned would point to a local that is gone
  // after the call. Keys are expected to be unique; with a repeated one the later row would never
  // be reached.
  for (const auto& row : setting_keys)
    if (key == row.key) return &row;
  // Also the result for an empty key and for names that are not settings, such as LASTRUN, so a
  // caller has to check the pointer before using the row.
  return nullptr;
}

}  // namespace profile_keys
