/*
 * Leads from a file name to the configured tool command. archive_type cuts out the extension,
 * kind_of_type turns it into a kind, and unpack_command or test_command picks the setting for that
 * kind. is_list_archive stands apart and compares a file with the configured list archives.
 */
#include "archive_types.h"

#include <utility>

#include "console_util.h"
#include "os2base/files.h"

namespace {

struct type_row {
  std::string_view prefix;
  archive_kind kind;
};

// In the order in which the first match decides.
constexpr type_row type_rows[] = {
    {"ZIP", archive_kind::zip}, {"HA", archive_kind::ha},   {"RAR", archive_kind::rar},
    {"UC2", archive_kind::uc2}, {"HYP", archive_kind::hyp}, {"HPK", archive_kind::hpk},
    {"ARJ", archive_kind::arj}, {"ARC", archive_kind::arc}, {"ZOO", archive_kind::zoo},
    {"LHA", archive_kind::lha}, {"LZH", archive_kind::lha}, {"JPG", archive_kind::jpg},
    {"GIF", archive_kind::gif}, {"TIF", archive_kind::tif},
};

// The command functions return references, so "no command" has to be an object that outlives the
// call.
const std::string no_command;

}  // namespace

// The last point counts: "A.B.ARJ" gives "ARJ", while "FILE." and "README" both give an empty
// type.
std::string archive_type(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  std::string type;
  if (dot != std::string_view::npos) upcase_copy(name.substr(dot + 1), type);
  return type;
}

// `type` must already be upper-cased, as archive_type leaves it, because the prefixes are compared
// exactly.
archive_kind kind_of_type(std::string_view type, bool with_pictures) {
  for (const type_row& row : type_rows) {
    // The type is cut to the prefix's length, so "ZIPX" matches ZIP and "HAM" matches HA, but "ZI"
    // is too short for ZIP.
    if (type.substr(0, row.prefix.size()) != row.prefix) continue;
    const bool picture = row.kind == archive_kind::jpg || row.kind == archive_kind::gif ||
                         row.kind == archive_kind::tif;
    return picture && !with_pictures ? archive_kind::none : row.kind;
  }
  return archive_kind::none;
}

// The result refers into `s`, or to no_command for pictures and none, so it must not be used after
// `s` is gone.
const std::string& unpack_command(const engine_settings& s, archive_kind kind) {
  switch (kind) {
    case archive_kind::zip: return s.UNZIP;
    case archive_kind::ha: return s.UNHA;
    case archive_kind::rar: return s.UNRAR;
    case archive_kind::uc2: return s.UNUC2;
    case archive_kind::hyp: return s.UNHYP;
    case archive_kind::hpk: return s.UNHPK;
    case archive_kind::arj: return s.UNARJ;
    case archive_kind::arc: return s.UNARC;
    case archive_kind::zoo: return s.UNZOO;
    case archive_kind::lha: return s.UNLHA;
    default: return no_command;
  }
}

const std::string& test_command(const engine_settings& s, archive_kind kind) {
  switch (kind) {
    case archive_kind::zip: return s.ZIPTST;
    case archive_kind::ha: return s.HATST;
    case archive_kind::rar: return s.RARTST;
    case archive_kind::uc2: return s.UC2TST;
    case archive_kind::hyp: return s.HYPTST;
    case archive_kind::hpk: return s.HPKTST;
    case archive_kind::arj: return s.ARJTST;
    case archive_kind::arc: return s.ARCTST;
    case archive_kind::zoo: return s.ZOOTST;
    case archive_kind::lha: return s.LHATST;
    default: return no_command;
  }
}

bool is_list_archive(const engine_settings& s, const std::string& dir, const std::string& name) {
  const std::pair<const std::string*, const std::string*> lists[] = {
      {&s.FULLZIP, &s.FULLPACKED}, {&s.NEWZIP, &s.NEWPACKED}, {&s.SPECZIP, &s.SPECPACKED}};
  for (const auto& [list_name, packed] : lists) {
    // The name is compared first, so the file itself is looked at only when the name fits. `dir`
    // must end with its separator, since the name is appended directly.
    if (name == *list_name && os2::same_file(dir + name, *packed)) return true;
  }
  return false;
}
