// The names of the entries in a file table, for the scans that adopt new
// files: whether a directory entry is listed already is one hash lookup
// instead of a comparison with every slot, which for a full area of 2498
// files made the scan quadratic.
//
// A name in the table stands for the one file a lookup of it reaches, and
// lookups ignore the case of code page 850 letters: ÄRGER.TXT, as OS/2
// wrote it, is the file ärger.txt on disk. A file of the directory that
// such a name reaches is listed; another file of that name but for letter
// case cannot be, as every line of its name would reach the first.
#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "current_area.h"

enum class table_match {
  new_file,  // no entry has its name, in any case: adopted
  known,     // an entry stands for this very file
  twin,      // an entry of its name but for letter case stands for another
             // file of the directory (twin_of)
};

class table_names {
 public:
  // The names in slots 1 to file_count - 1 of the area, whose listing
  // answers which file each of them reaches.
  explicit table_names(const current_area& area);

  // What the listing's entry `found`, its DOS name upper-cased in a to z
  // being `upper`, is to the table. Called for the regular files of the
  // listing in listing order, each once.
  table_match match(const os2::dir_entry& found, const std::string& upper);
  // After match() gave twin: the name on disk of the file the entry stands
  // for.
  const std::string& twin_of() const { return twin_of_; }

  // Called for every entry stored after construction.
  void add(const std::string& name);

 private:
  table_match match_outside_ascii(const os2::dir_entry& found, const std::string& upper);

  const os2::directory_snapshot& listing_;
  std::unordered_set<std::string> names_;
  // The names outside ASCII by their case keys (os2::dos_case_key): few,
  // and only they can be another's name but for a letter beyond a to z.
  std::unordered_map<std::string, std::vector<std::string>> by_case_key_;
  // The ASCII name offered last. Names equal but for ASCII letter case
  // follow each other in listing order, the first of them being the one a
  // table name (upper case) reaches: all upper case when that is on disk,
  // else the first in listing order.
  std::string last_upper_;
  const os2::dir_entry* last_ = nullptr;
  std::string twin_of_;
};
