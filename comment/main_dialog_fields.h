// The fields of the main dialog and how the program reads them.
#pragma once
#include <string>

#include "pm/os2pm.h"

inline constexpr USHORT field_comment = 102;  // multi-line entry field
inline constexpr USHORT field_file = 104;     // read-only: the file shown last

// At most `limit` characters of a field of the main dialog.
std::string query_field(USHORT id, std::size_t limit);

// "Taking the entry field's text as the current file": the current file
// becomes what field 104 shows; returns it.
const std::string& take_current_file();
