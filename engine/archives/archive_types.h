// Archive types by file extension, and the profile key that holds the tool
// for each type in the three jobs done with archives.
#pragma once
#include <string>
#include <string_view>

#include "engine_settings.h"

enum class archive_kind { none, zip, ha, rar, uc2, hyp, hpk, arj, arc, zoo, lha, jpg, gif, tif };

// The upper-cased text after the last point of `name`; "" when it has none.
std::string archive_type(std::string_view name);

// The kind an upper-cased extension stands for: the first three letters
// decide (two for HA; LHA and LZH are one kind); pictures only when
// `with_pictures`.
archive_kind kind_of_type(std::string_view type, bool with_pictures);

// Command that unpacks (UNZIP ...) or tests (ZIPTST ...) archives of the
// kind; "" when none is configured or the kind is no archive.
const std::string& unpack_command(const engine_settings& s, archive_kind kind);
const std::string& test_command(const engine_settings& s, archive_kind kind);

// True when the file `name` of the directory `dir` is one of the list
// archives (FULLZIP, NEWZIP, SPECZIP) itself, the file in its list
// directory. An upload of that name anywhere else is an archive like any
// other: uploaders choose names.
bool is_list_archive(const engine_settings& s, const std::string& dir, const std::string& name);
