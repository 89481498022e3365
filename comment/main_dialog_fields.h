// The fields of the main dialog and how the program reads them.
#pragma once
#include <string>

#include "pm/os2pm.h"

inline constexpr USHORT field_comment = 102;  // multi-line entry field
inline constexpr USHORT field_file = 104;     // read-only: the file shown last

// At most `limit` characters of a field of the main dialog.
std::string query_field(USHORT id, std::size_t limit);

// A file name as the program holds it: the DOS form with its drive, in the
// file system's own bytes. A name from the command line that begins with
// '/' is a Linux path (what a desktop hands over); any other is DOS form,
// relative ones from the current directory. Unchanged when no drive holds it.
std::string full_file_name(const std::string& name);

// A file name as texts show it: as the DOS side sees names (code page 850
// where the name has that form, see os2base/dos_names.h), like every
// other text.
std::string shown_name(const std::string& name);

// Shows the file in field 104.
void show_file(const std::string& name);

// "Taking the entry field's text as the current file": the current file
// becomes the file field 104 shows; returns it.
const std::string& take_current_file();
