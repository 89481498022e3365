// The area (or extra directory) being worked; reset for each one.
#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "file_entry.h"
#include "os2base/directory_snapshot.h"
#include "os2base/files.h"
#include "os2base/text_files.h"
#include "tree/steering_users.h"

// An entry as read from files.bbs, for the top-download statistic.
struct read_counter {
  std::string name;
  std::int32_t downloads = 0;
  std::string description;
};

struct current_area {
  std::string area_path;       // download directory, ends in '\'
  std::string files_bbs_path;  // the area's files.bbs
  std::string list_name;       // file-name part of files_bbs_path, upper case
  std::string backup_name;     // list_name up to its first '.', then ".BAK"
  std::uint64_t area_bytes = 0;
  std::vector<file_entry> file_table = std::vector<file_entry>(file_table_size);
  std::size_t file_count = 1;  // next free slot while filling
  std::int32_t new_files = 0;  // per-area new-files list counters
  std::uint64_t new_bytes = 0;

  // files.bbs as it was read (not there: exists == false), held with
  // deny-write until the new one is stored, which replaces it only while
  // it is still that file. Empty when it was not read.
  std::optional<os2::file_identity> read_as;
  std::unique_ptr<os2::line_reader> read_lock;
  // What the waits for the BBS's writers of files.bbs took, over all its
  // readings up to its replacement: together they take less than a second.
  std::chrono::steady_clock::duration writers_waited{};
  // Lines another program appended to a files.bbs this area's work
  // replaced, too late to be in what was read: the next reading takes them
  // in after what is in place, until a files.bbs that holds them is.
  std::vector<std::string> late_lines;

  // The entries (as on disk) of files.bbs's directory whose names are its
  // name but for letter case, when there is more than one.
  std::vector<std::string> list_twins;

  // Who may change what names the area (SYSFILE.DAT and the settings
  // that lead to it; for an extra directory, the -P list). A run as root
  // works the area with no more rights than they and those who may change
  // the way to its directories have (place_identity).
  os2::user_set steered_by;
  // What those rights were refused: the area's directory, or files.bbs,
  // whether writing it, and whose rights they were.
  std::string refused_path;
  bool refused_writing = false;
  std::string refused_by;

  // What one reading of files.bbs gives for the statistic and the -L log,
  // handed on only once the new files.bbs is stored, so that an area worked
  // again after the BBS wrote its files.bbs counts nothing twice.
  std::vector<read_counter> read_counters;
  std::vector<std::string> examined_names;
  // Names (as on disk) the scan left out because a files.bbs line cannot
  // hold them, told once the area is stored.
  std::vector<std::string> unheld_names;
  // Files (as on disk) the scan left out because the entry of their name
  // but for letter case stands for another file of the directory: that
  // file's name and theirs, told once the area is stored.
  std::vector<std::pair<std::string, std::string>> case_twins;
  // Names already checked in this area; working it again does not check
  // them again (first_time).
  std::set<std::string> virus_checked, tested_when_adopted, tested_when_completed;
  // Names whose virus check could not be completed: not adopted, so that
  // the next run checks them again.
  std::set<std::string> not_checked;
  // The files adopted in this area in this run, with the description
  // their line was written with, to tell that line from the BBS's own
  // when the area is worked again.
  std::map<std::string, std::string> adopted;

  // The directory of area_path, listed afresh for every reading of
  // files.bbs and forgotten when the area is done: the reader and the scan
  // take each file's size and date from it.
  os2::directory_snapshot listing;
};

// True the first time `name` is offered to `done` for the current area.
inline bool first_time(std::set<std::string>& done, const std::string& name) {
  return done.insert(name).second;
}

// True when the area's listing is one taken of area_path.
inline bool listing_is_of_area(const current_area& area) {
  return area.listing.listed() && area.listing.dir() == area.area_path;
}

// The status of the area's file `name`: from the area's listing when it
// was taken of area_path, else queried by its path.
inline os2::file_status area_file_status(const current_area& area, const std::string& name) {
  if (listing_is_of_area(area)) return area.listing.status_of(name);
  return os2::query_file_info(area.area_path + name);
}
