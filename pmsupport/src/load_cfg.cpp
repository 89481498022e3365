/*
 * Reads the settings profile key by key into the program-wide settings, driven by a table that
 * pairs each key with the field it fills. load_cfg walks the table in order: a present value goes
 * through set_value and an absent one through set_default, while VERSION is judged in the loop
 * itself. The strict argument decides whether a gap stops the reading with a fatal box or is
 * filled with a default. Fields worked out from others, such as the system file path and the
 * numeric level, follow as soon as their source text is stored.
 */
#include "pmsupport/load_cfg.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <variant>
#include <vector>

#include "area_record.h"
#include "os2base/profile.h"
#include "language_exports.h"
#include "pmsupport/pm_boxes.h"
#include "profilekeys/profile_key_table.h"
#include "profilekeys/stored_values.h"
#include "znd_ad.h"

namespace {

using S = engine_settings;
// An empty tag: VERSION is checked by load_cfg and stored in no field, so set_default and
// set_value have no branch for it.
struct version_key {};
// Also a tag, because this one key fills two fields, bracket_left and bracket_right.
struct brackets_key {};
// Carries its own default since the character keys differ in it, while texts, numbers and masks
// share one default per type.
struct character_key {
  char S::*field;
  char quiet_default;
};
using target = std::variant<std::string S::*, std::int32_t S::*, flag_mask S::*, character_key,
                            version_key, brackets_key>;

// The table of these steps has a fixed length of setting_key_count. A row too many fails to
// compile, but a row too few compiles and leaves a step with a null key, so keep both in step when
// a key is added.
struct read_step {
  const char* key;
  target into;
};

// The PM programs' own order (the engine reads in another): the first key
// missing in this order is the one reported.
const std::array<read_step, profile_keys::setting_key_count> read_order = {{
    {"BAD_DEST", &S::BAD_DEST},     {"ARCTEST", &S::ARCTEST},
    {"ZIPTST", &S::ZIPTST},         {"LHATST", &S::LHATST},
    {"ARJTST", &S::ARJTST},         {"ARCTST", &S::ARCTST},
    {"ZOOTST", &S::ZOOTST},         {"HATST", &S::HATST},
    {"RARTST", &S::RARTST},         {"UC2TST", &S::UC2TST},
    {"HYPTST", &S::HYPTST},         {"HPKTST", &S::HPKTST},
    {"VIRCHK", &S::VIRCHK},         {"MINDELAY", &S::MINDELAY},
    {"VIRKILL", &S::VIRKILL},       {"AUTOKILL", &S::AUTOKILL},
    {"KILLDUPES", &S::KILLDUPES},   {"AUTOADOPT", &S::AUTOADOPT},
    {"PICTST", &S::PICTST},         {"ADOPTID", &S::ADOPTID},
    {"CHKID", &S::CHKID},           {"VERBOSE", &S::VERBOSE},
    {"MULTILINE", &S::MULTILINE},   {"BOXNAME", &S::BOXNAME},
    {"TMPDIR", &S::TMPDIR},         {"FULLBACK", &S::FULLBACK},
    {"FULLPACKED", &S::FULLPACKED}, {"FULLZIP", &S::FULLZIP},
    {"SYSDIR", &S::SYSDIR},         {"FULLLIST", &S::FULLLIST},
    {"NEWBACK", &S::NEWBACK},       {"NEWPACKED", &S::NEWPACKED},
    {"NEWZIP", &S::NEWZIP},         {"NEWLIST", &S::NEWLIST},
    {"SPECBACK", &S::SPECBACK},     {"SPECPACKED", &S::SPECPACKED},
    {"SPECZIP", &S::SPECZIP},       {"SPECLIST", &S::SPECLIST},
    {"TOPDOWN", &S::TOPDOWN},       {"VIRSCAN", &S::VIRSCAN},
    {"VIRLOG", &S::VIRLOG},         {"LISTPACKER", &S::LISTPACKER},
    {"VERSION", version_key{}},     {"BOXINFO", &S::BOXINFO},
    {"BRACKETS", brackets_key{}},   {"IG-LEVEL", &S::IG_LEVEL},
    {"IG-FLAG", &S::IG_FLAG},       {"NODESC", &S::NODESC},
    {"MODDESC", &S::MODDESC},       {"DESCSEP", character_key{&S::DESCSEP, '|'}},
    {"SYSOPNAME", &S::SYSOPNAME},   {"BOARDLIST", &S::BOARDLIST},
    {"MULTISTART", character_key{&S::MULTISTART, '>'}},
    {"UNZIP", &S::UNZIP},           {"UNLHA", &S::UNLHA},
    {"UNARJ", &S::UNARJ},           {"UNARC", &S::UNARC},
    {"UNZOO", &S::UNZOO},           {"UNHA", &S::UNHA},
    {"UNRAR", &S::UNRAR},           {"UNUC2", &S::UNUC2},
    {"UNHYP", &S::UNHYP},           {"UNHPK", &S::UNHPK},
    {"SPECFLAG", &S::SPECFLAG},     {"SPECCOMB", &S::SPECCOMB},
    {"IGCOMB", &S::IGCOMB},
}};

constexpr std::size_t text_buffer = 2048;
// With 'r' as the limit, 's' is the lowest letter accepted.
constexpr char oldest_version = 'r';  // this letter and below are too old

// Empties the text fields before a load, so that one that stops early leaves no text from a
// previous load behind the stopping point. Number and mask fields are not touched here.
void clear_strings(S& s) {
  for (const auto& step : read_order)
    if (auto text = std::get_if<std::string S::*>(&step.into)) (s.**text).clear();
}

void set_default(S& s, const target& into) {
  if (auto text = std::get_if<std::string S::*>(&into)) s.**text = "";
  else if (auto number = std::get_if<std::int32_t S::*>(&into)) s.**number = 0;
  else if (auto mask = std::get_if<flag_mask S::*>(&into)) s.**mask = 0;
  else if (auto character = std::get_if<character_key>(&into)) s.*character->field = character->quiet_default;
  else if (std::holds_alternative<brackets_key>(into)) {
    s.bracket_left = '(';
    s.bracket_right = ')';
  }
}

// Texts and numbers see only the bytes the profile delivered. Character and bracket keys index the
// buffer directly, which relies on the caller having zeroed it: a value shorter than expected then
// reads as '\0'.
void set_value(S& s, const target& into, const std::vector<char>& buffer, ULONG got) {
  const std::string_view held(buffer.data(), got);
  if (auto text = std::get_if<std::string S::*>(&into))
    s.**text = profile_keys::stored_text(held, buffer.size());
  else if (auto number = std::get_if<std::int32_t S::*>(&into))
    s.**number = static_cast<std::int32_t>(profile_keys::stored_number(held));
  else if (auto mask = std::get_if<flag_mask S::*>(&into)) s.**mask = profile_keys::stored_number(held);
  else if (auto character = std::get_if<character_key>(&into)) s.*character->field = buffer[0];
  else if (std::holds_alternative<brackets_key>(into)) {
    // A stored value of "[]" gives '[' on the left and ']' on the right, so the key's buffer must
    // hold at least two bytes.
    s.bracket_left = buffer[0];
    s.bracket_right = buffer[1];
  }
}

// Depends on SYSDIR being stored already; "D:\bbs" gives "D:\bbs\SYSFILE.DAT".
void build_sysfile_path(S& s) {
  s.sysfile_path = area_file_path(s.SYSDIR);
}

// Slashes are turned first, so a trailing one of either kind is found: "D:/TEMP/" becomes
// "D:\TEMP\" and then "D:\TEMP". Only one is taken off, so "D:\A\\" keeps its last backslash, and
// "D:\" becomes "D:".
void normalise_tmpdir(std::string& dir) {
  for (char& c : dir)
    if (c == '/') c = '\\';
  if (!dir.empty() && dir.back() == '\\') dir.pop_back();
}

// The box of the non-strict reader. Unlike cfg_fatal it posts no quit, so the program carries on
// after it.
void version_box(const std::string& text, const char* title) {
  WinMessageBox(HWND_DESKTOP, NULLHANDLE, text.c_str(), title, 0, MB_OK | MB_WARNING);
}

// The message of what is missing, and after it, when the profile could not
// be read at all, the line naming its file and line.
std::string with_place(std::string message, const os2::profile_fault& fault) {
  // An empty file name means that no fault was recorded, and the message stands alone.
  if (fault.file.empty()) return message;
  // Puts the place on a line of its own without a blank line when the message already ends in a
  // line break.
  if (!message.empty() && message.back() != '\n') message += '\n';
  return message + bad_cfg_text(fault.file, fault.line);
}

}  // namespace

int load_cfg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, int strict) {
  pm_program_state& program = pm_program();
  S& s = program.settings;
  clear_strings(s);
  // Both may lie beyond the point where a load stops: ARCTEST follows BAD_DEST, and MULTISTART
  // comes after VERSION. Clearing them here keeps old values from surviving such a load.
  s.ARCTEST = 0;
  s.MULTISTART = '\0';

  const std::string path = settings_profile_path();
  HINI profile = PrfOpenProfile(program.hab, path.c_str());  // 0 reads as a profile without keys
  // Fetched right after the open it describes and kept, because the message that needs it is built
  // only later in the loop.
  const os2::profile_fault fault = os2::last_profile_fault();

  for (const read_step& step : read_order) {
    // Each key of read_order must also stand in the key table, since row is used without a null
    // test.
    const profile_keys::profile_key* row = profile_keys::find_key(step.key);
    // A new zeroed buffer for each key, so no byte of the previous value can show up in a short
    // one.
    std::vector<char> buffer(row->buffer, '\0');
    // Goes in as the room in the buffer and comes back as the number of bytes delivered.
    ULONG got = static_cast<ULONG>(buffer.size());
    const bool present = profile != 0 && PrfQueryProfileData(profile, profile_keys::app_settings,
                                                             step.key, buffer.data(), &got);
    // Handled before the general absent-key path, because a missing VERSION stops the reading in
    // either mode.
    if (std::holds_alternative<version_key>(step.into)) {
      if (!present) {
        program.changed = 1;
        const std::string text = with_place(broken_cfg_text(strict != 0), fault);
        // cfg_fatal comes back after posting the quit, so closing the profile and returning 0
        // remain to be done here.
        if (strict) cfg_fatal(hwnd, msg, mp1, mp2, text.c_str());
        else version_box(text, "Error");
        PrfCloseProfile(profile);
        return 0;
      }
      // Signed, as the letter always was compared: bytes of 0x80 and above are old too.
      const char found = buffer[0];
      if (static_cast<signed char>(found) <= oldest_version) {
        program.changed = 1;
        const std::string text =
            incompat_cfg_text(found, profile_keys::current_version, strict != 0);
        if (strict) {
          cfg_fatal(hwnd, msg, mp1, mp2, text.c_str());
          PrfCloseProfile(profile);
          return 0;
        }
        version_box(text, "Warning");
      }
      // Reached by an accepted letter, and by a too old one when not strict.
      continue;
    }

    if (!present) {
      // An optional key may be absent even in strict mode; it then falls through to its default
      // like any key of the quiet reader.
      if (strict && !row->optional) {
        char text[text_buffer];
        get_errtxt(text, sizeof text, row->code);
        cfg_fatal(hwnd, msg, mp1, mp2, with_place(text, fault).c_str());
        PrfCloseProfile(profile);
        return 0;
      }
      set_default(s, step.into);  // an absent SYSDIR builds no path, an absent IG-LEVEL is not parsed
      continue;
    }
    set_value(s, step.into, buffer, got);
    if (std::strcmp(step.key, "SYSDIR") == 0) build_sysfile_path(s);
    if (std::strcmp(step.key, "IG-LEVEL") == 0) {
      // The editor takes a level that names none (the converter's empty
      // one) like an absent level: it opens the profile, and its Save asks
      // for a level, so the one program that can repair the profile can.
      if (!strict && !parse_level_name(s.IG_LEVEL)) {
        set_default(s, step.into);
        // set_default clears only the text field, so the numeric level has to be reset separately
        // or it would keep its former value.
        s.ig_level = 0;
        continue;
      }
      // Only the strict reader can end the process here: otherwise the text has already passed
      // parse_level_name above.
      s.ig_level = level_from_name(s.IG_LEVEL);
    }
  }
  PrfCloseProfile(profile);
  // Runs only after a full pass; a load that returned 0 earlier leaves TMPDIR as it was stored.
  normalise_tmpdir(s.TMPDIR);
  return 1;
}
