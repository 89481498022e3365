// freedesktop .desktop files that mirror program objects.
#pragma once
#include <string>
#include "wps/wpobject.h"

namespace wps {

// The program that opens a document for the desktop, in place of VIEW.EXE.
inline constexpr const char* document_opener = "xdg-open";

// Directory for .desktop files: $ZARNO_WPS_DESKTOP_DIR, else the user's
// applications directory ($XDG_DATA_HOME/applications, else
// ~/.local/share/applications); "" when there is no home either.
std::string desktop_entry_dir();

// The file's name for an object id: "zarno-" and the id's letters, digits
// and '_' in lower case.
std::string desktop_entry_name(const std::string& object_id);
// The file's content for a program object.
std::string desktop_entry_text(const desktop_object& object);
// Writes or removes the file of a program object; nothing without a
// directory or for other classes.
void write_desktop_entry(const desktop_object& object);
void remove_desktop_entry(const std::string& object_id);

}  // namespace wps
