/*
 * Turns one setting into the bytes that the save writes for its key. A table pairs each key name
 * with its source, either a member pointer into the settings or a marker for a value that no
 * single member holds. The lookup finds the row by name, and the type held in the variant then
 * decides how the bytes are built. Only for text members does the form in the key table matter: a
 * data key gets a block of fixed size, a string key the bare text.
 */
#include "stored_values.h"

#include <cstdint>
#include <cstring>
#include <variant>

#include "profilekeys/stored_values.h"

namespace {

using S = engine_settings;
// Marks the key whose value is a constant of the program and not a setting.
struct version_value {};
// Marks the key that is put together from two character members.
struct brackets_value {};
using source = std::variant<std::string S::*, std::int32_t S::*, flag_mask S::*, char S::*, version_value,
                            brackets_value>;

// One row of the lookup table. Rows are found by name, so their order is free, but a key without a
// row comes out as an empty value.
struct key_source {
  const char* key;
  source from;
};

// clang-format off
const key_source sources[] = {
    {"VERSION", version_value{}},     {"SYSDIR", &S::SYSDIR},
    {"VIRCHK", &S::VIRCHK},           {"MINDELAY", &S::MINDELAY},
    {"ARCTEST", &S::ARCTEST},         {"VIRKILL", &S::VIRKILL},
    {"AUTOKILL", &S::AUTOKILL},       {"KILLDUPES", &S::KILLDUPES},
    {"AUTOADOPT", &S::AUTOADOPT},     {"PICTST", &S::PICTST},
    {"ADOPTID", &S::ADOPTID},         {"CHKID", &S::CHKID},
    {"VERBOSE", &S::VERBOSE},         {"MULTILINE", &S::MULTILINE},
    {"BAD_DEST", &S::BAD_DEST},       {"BOXNAME", &S::BOXNAME},
    {"TMPDIR", &S::TMPDIR},           {"FULLBACK", &S::FULLBACK},
    {"FULLPACKED", &S::FULLPACKED},   {"FULLZIP", &S::FULLZIP},
    {"FULLLIST", &S::FULLLIST},       {"NEWBACK", &S::NEWBACK},
    {"NEWPACKED", &S::NEWPACKED},     {"NEWZIP", &S::NEWZIP},
    {"NEWLIST", &S::NEWLIST},         {"SPECBACK", &S::SPECBACK},
    {"SPECPACKED", &S::SPECPACKED},   {"SPECZIP", &S::SPECZIP},
    {"SPECLIST", &S::SPECLIST},       {"TOPDOWN", &S::TOPDOWN},
    {"VIRSCAN", &S::VIRSCAN},         {"VIRLOG", &S::VIRLOG},
    {"LISTPACKER", &S::LISTPACKER},   {"BOXINFO", &S::BOXINFO},
    {"BRACKETS", brackets_value{}},   {"IG-LEVEL", &S::IG_LEVEL},
    {"IG-FLAG", &S::IG_FLAG},         {"IGCOMB", &S::IGCOMB},
    {"NODESC", &S::NODESC},           {"MODDESC", &S::MODDESC},
    {"DESCSEP", &S::DESCSEP},         {"SYSOPNAME", &S::SYSOPNAME},
    {"BOARDLIST", &S::BOARDLIST},     {"MULTISTART", &S::MULTISTART},
    {"SPECFLAG", &S::SPECFLAG},       {"SPECCOMB", &S::SPECCOMB},
    {"UNZIP", &S::UNZIP},   {"UNLHA", &S::UNLHA},   {"UNARJ", &S::UNARJ},   {"UNARC", &S::UNARC},
    {"UNZOO", &S::UNZOO},   {"UNHA", &S::UNHA},     {"UNRAR", &S::UNRAR},   {"UNUC2", &S::UNUC2},
    {"UNHYP", &S::UNHYP},   {"UNHPK", &S::UNHPK},
    {"ZIPTST", &S::ZIPTST}, {"LHATST", &S::LHATST}, {"ARJTST", &S::ARJTST}, {"ARCTST", &S::ARCTST},
    {"ZOOTST", &S::ZOOTST}, {"HATST", &S::HATST},   {"RARTST", &S::RARTST}, {"UC2TST", &S::UC2TST},
    {"HYPTST", &S::HYPTST}, {"HPKTST", &S::HPKTST},
};
// clang-format on

// A text in a fixed block: the text, its NUL, zeros behind.
std::string block(const std::string& text, std::size_t size) {
  std::string out(size, '\0');
  // Copies at most size - 1 characters over as many zeros, so the length stays the same and the
  // last byte stays NUL. With size 2048, a text of 3000 characters gives 2047 of them and one NUL.
  // The size must be at least 1.
  out.replace(0, std::min(text.size(), size - 1), text, 0, size - 1);
  return out;
}

}  // namespace

std::string stored_value(const S& s, const profile_keys::profile_key& key) {
  for (const key_source& k : sources) {
    if (std::strcmp(k.key, key.key) != 0) continue;
    if (std::holds_alternative<version_value>(k.from)) return std::string(1, profile_keys::current_version);
    // The braces list three single characters, so a NUL bracket is kept as a byte and the length
    // is 3 in every case.
    if (std::holds_alternative<brackets_value>(k.from)) return std::string{s.bracket_left, s.bracket_right, '\0'};
    // get_if yields a pointer to the stored member pointer, hence the two stars: one to fetch the
    // member pointer, one to apply it to s. A NUL character still gives a string of one byte.
    if (auto c = std::get_if<char S::*>(&k.from)) return std::string(1, s.**c);
    // The cast keeps the bit pattern of negative numbers: -1 becomes 0xFFFFFFFF and is stored as
    // four FF bytes.
    if (auto n = std::get_if<std::int32_t S::*>(&k.from))
      return profile_keys::number_bytes(static_cast<std::uint32_t>(s.**n));
    if (auto m = std::get_if<flag_mask S::*>(&k.from)) return profile_keys::number_bytes(s.**m);
    // Text is the one alternative left here; std::get would throw for a new kind of source that
    // has no branch above.
    const std::string& text = s.*std::get<std::string S::*>(k.from);
    if (key.form == profile_keys::key_form::data) return block(text, key.size);
    // A string key is written up to its first NUL, as readers would take it.
    return text.substr(0, text.find('\0'));
  }
  return {};
}
