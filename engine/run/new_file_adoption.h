// Adds the files of the current area's directory that its files.bbs does
// not list yet to the file table, as new entries.
#pragma once
#include <string>
#include <string_view>
#include "current_area.h"
#include "engine_settings.h"
#include "file_entry.h"
#include "table_names.h"

// Entries of the area's directory that are never files of the area:
// files.bbs and its backup (the area's `list_name`, `backup_name`),
// DESCRIPT.ION, BANNER.BBS, names that cannot be reached as a file of the
// area, and the temporaries this run has in flight there (a list being
// written, files.bbs being replaced), known by the run's record rather
// than by their names. `disk_name` as listed, `upper_name` upper-cased.
bool is_area_own_file(const current_area& area, const std::string& disk_name,
                      std::string_view upper_name);

// The description of a newly adopted file: one found in it with ADOPTID,
// MODDESC for a module (".MOD" after the first '.') with ADOPTID, else NODESC.
std::string new_file_description(const std::string& name, const engine_settings& settings);

// Takes the new file `upper_name` into slot file_count with size and date
// from `area_path` and adds its name to `known`; ends the run with 5 when
// the table is full. `checked`: a virus check or archive test has run on
// it, so its status is queried afresh rather than taken from the listing.
void adopt_file(const std::string& upper_name, const std::string& description,
                const std::string& shown_directory, table_names& known, bool checked);

// Makes sure the area has a listing of area_path, taking it when it has
// none; ends the run with 5 when the directory cannot be listed.
void list_area_or_end(current_area& area);

// The area loop's scan over the area's listing (taken here when the area
// has none): with the -L log on, every name it examines is noted for it
// (area.examined_names); a name already checked for viruses or tested in
// this area is not checked again. Ends the run with 5 when the directory
// cannot be listed.
void scan_new_files();
