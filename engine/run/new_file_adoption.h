// Adds the files of the current area's directory that its files.bbs does
// not list yet to the file table, as new entries.
#pragma once
#include <string>
#include <string_view>
#include "current_area.h"
#include "engine_settings.h"
#include "file_entry.h"
#include "table_names.h"

enum class directory_name {
  candidate,  // adopted when files.bbs does not list it yet
  own,        // never a file of the area: left out without a word
  unheld,     // a files.bbs line cannot hold it: left out, and told
};

// What the scan makes of the directory's entry `disk_name` (as listed;
// `upper_name` upper-cased). Own names: files.bbs and its backup (the
// area's `list_name`, `backup_name`), DESCRIPT.ION, BANNER.BBS, names that
// cannot be reached as a file of the area, and the temporaries this run has
// in flight there (a list being written, files.bbs being replaced), known
// by the run's record rather than by their names. Unheld: a name the
// files.bbs reader (`path_reader`: the extra-directory one) would not read
// back, so that the file would be adopted anew, without its description
// and counter, at every run.
directory_name classify_directory_name(const current_area& area, const std::string& disk_name,
                                       std::string_view upper_name, bool path_reader);

// Notes the unheld file `name` (as on disk) for unheld_names and, with the
// -L log on, its line for the log (examined_names).
void note_unheld_name(current_area& area, const std::string& name);

// With VERBOSE: tells each name of unheld_names, once the area is stored.
void tell_unheld_names(const current_area& area, const engine_settings& settings);

// Notes the file `name` (as on disk) that the scan left out because the
// table's entry of its name but for letter case stands for the file
// `listed` of the same directory, to be told by tell_case_twins.
void note_case_twin(current_area& area, const std::string& listed, const std::string& name);

// Tells each of the area's case twins on the error output, once the area
// is stored, as files.bbs twins are told.
void tell_case_twins(const current_area& area);

// The description of a newly adopted file: one found in it with ADOPTID,
// MODDESC for a module (".MOD" after the first '.') with ADOPTID, else NODESC.
std::string new_file_description(const std::string& name, const engine_settings& settings);

// Whether `entry` is a line the engine wrote when it adopted a file, rather
// than one the BBS wrote for it: no downloads, and either exactly what this
// area's adoption wrote earlier in this run (area.adopted), or, from an
// earlier run, the text adoption gives a file without a description of its
// own (NODESC, MODDESC), picture information behind it allowed. A
// description that was found in the file can't be told from one the BBS
// wrote once the run is over, so that is not taken for a guess.
bool is_adoption_guess(const file_entry& entry, const engine_settings& settings,
                       const current_area& area);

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
// this area is not checked again. Only plain files are adopted: a
// subdirectory is never offered for download, and an archive whose virus
// check could not be completed is told and left for the next run. Ends the run with 5 when the
// directory cannot be listed.
void scan_new_files();

// A name with '?' for each control character, which would break the log's
// line or drive the terminal.
std::string shown_name(std::string name);
