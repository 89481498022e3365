/*
 * Defines the two constant tables that drive the conversion of the text configuration. The first
 * says, for each keyword, where on the line its value begins, whether the typed or the upper-cased
 * line supplies it, how it is converted and under which key it is stored. The second fixes the
 * order in which keys are written. They are linked by key name, so a key in a row of the first
 * must also appear in the second. No keyword is a prefix of another, so a line matches at most one
 * row.
 */
#include "cfg_keywords.h"

namespace {
// For values whose letter case must survive, such as commands, paths and names.
constexpr auto W = value_source::as_written;
// For switches, so that "yes" and "YES" compare alike, and for the level name. FULLZIP, NEWZIP and
// SPECZIP use it too, which means their text is stored in capitals.
constexpr auto U = value_source::upper_cased;
using c = conversion;
}  // namespace

// Most values start right after their keyword; TMPDIR, DESCSEP and
// MULTISTART start one column later, so their lines need the blank.
// clang-format off
const std::array<cfg_keyword, cfg_keyword_count> cfg_keywords = {{
    {"VERBOSE",     7, U, c::switch_on,        "VERBOSE"},
    {"VIRCHK",      6, U, c::switch_yes,       "VIRCHK"},
    {"VIRKILL",     7, U, c::switch_yes,       "VIRKILL"},
    {"KILLDUPES",   9, U, c::switch_yes,       "KILLDUPES"},
    {"AUTOKILL",    8, U, c::switch_yes,       "AUTOKILL"},
    {"ADOPTID",     7, U, c::switch_yes,       "ADOPTID"},
    {"PICTST",      6, U, c::switch_yes,       "PICTST"},
    {"AUTOADOPT",   9, U, c::reversed_switch,  "AUTOADOPT"},
    {"CHKID",       5, U, c::switch_yes,       "CHKID"},
    {"MULTILINE",   9, U, c::switch_on,        "MULTILINE"},
    {"VIRSCAN",     7, W, c::text,             "VIRSCAN"},
    {"VIRLOG",      6, W, c::text,             "VIRLOG"},
    {"LISTPACKER", 10, W, c::text,             "LISTPACKER"},
    {"TMPDIR",      7, W, c::text,             "TMPDIR"},
    {"UNARJ",       5, W, c::text,             "UNARJ"},
    {"UNZIP",       5, W, c::text,             "UNZIP"},
    {"UNLHA",       5, W, c::text,             "UNLHA"},
    {"UNARC",       5, W, c::text,             "UNARC"},
    {"UNZOO",       5, W, c::text,             "UNZOO"},
    {"UNHA",        4, W, c::text,             "UNHA"},
    {"UNRAR",       5, W, c::text,             "UNRAR"},
    {"UNUC2",       5, W, c::text,             "UNUC2"},
    {"UNHYP",       5, W, c::text,             "UNHYP"},
    {"UNHPK",       5, W, c::text,             "UNHPK"},
    {"TOPDOWN",     7, W, c::text,             "TOPDOWN"},
    {"BOXNAME",     7, W, c::text,             "BOXNAME"},
    {"FULLLIST",    8, W, c::text,             "FULLLIST"},
    {"FULLZIP",     7, U, c::text,             "FULLZIP"},
    {"FULLBACK",    8, W, c::text,             "FULLBACK"},
    {"FULLPACKED", 10, W, c::text,             "FULLPACKED"},
    {"NEWLIST",     7, W, c::text,             "NEWLIST"},
    {"NEWZIP",      6, U, c::text,             "NEWZIP"},
    {"NEWBACK",     7, W, c::text,             "NEWBACK"},
    {"NEWPACKED",   9, W, c::text,             "NEWPACKED"},
    {"SPECLIST",    8, W, c::text,             "SPECLIST"},
    {"SPECZIP",     7, U, c::text,             "SPECZIP"},
    {"SPECBACK",    8, W, c::text,             "SPECBACK"},
    {"SPECPACKED", 10, W, c::text,             "SPECPACKED"},
    {"MINDELAY",    8, W, c::number,           "MINDELAY"},
    {"SPECFLAG",    8, W, c::flag_number,      "SPECFLAG"},
    {"IG-FLAG",     7, W, c::flag_number,      "IG-FLAG"},
    {"BRACKETS",    8, W, c::brackets,         "BRACKETS"},
    {"NODESC",      6, W, c::text,             "NODESC"},
    {"MODDESC",     7, W, c::text,             "MODDESC"},
    {"SYSOP",       5, W, c::text,             "SYSOPNAME"},
    {"BOXINFO",     7, W, c::text,             "BOXINFO"},
    {"BOARDLIST",   9, W, c::text,             "BOARDLIST"},
    {"IG-LEVEL",    8, U, c::level_name,       "IG-LEVEL"},
    {"DESCSEP",     8, W, c::column_character, "DESCSEP"},
    {"MULTISTART", 11, W, c::column_character, "MULTISTART"},
}};

// Holds key names, not keywords: the SYSOP line appears here as SYSOPNAME. VERSION, SPECCOMB and
// IGCOMB have no row above, so no keyword supplies them directly. A new keyword with its own key
// needs a row above, an entry here and both counts raised, 50 to 51 and 53 to 54. Too many entries
// fail to compile, but too few leave null pointers at the end.
const std::array<const char*, converted_key_count> converted_keys = {{
    "VIRCHK", "MINDELAY", "VIRKILL", "AUTOKILL", "KILLDUPES", "AUTOADOPT", "PICTST",
    "ADOPTID", "CHKID", "VERBOSE", "MULTILINE",
    "BOXNAME", "TMPDIR", "FULLBACK", "FULLPACKED", "FULLZIP", "FULLLIST",
    "NEWBACK", "NEWPACKED", "NEWZIP", "NEWLIST",
    "SPECBACK", "SPECPACKED", "SPECZIP", "SPECLIST",
    "TOPDOWN", "VIRSCAN", "VIRLOG", "LISTPACKER",
    "VERSION", "BOXINFO", "BRACKETS", "IG-LEVEL", "IG-FLAG", "NODESC", "MODDESC",
    "DESCSEP", "SYSOPNAME", "BOARDLIST", "MULTISTART",
    "UNZIP", "UNLHA", "UNARJ", "UNARC", "UNZOO", "UNHA", "UNRAR", "UNUC2", "UNHYP", "UNHPK",
    "SPECFLAG", "SPECCOMB", "IGCOMB",
}};
// clang-format on
