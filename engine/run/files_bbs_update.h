// One area's (or extra directory's) files.bbs brought in step with its
// directory and stored: what a killed run left put right, read, new files
// adopted, sorted, duplicates removed, each entry completed and written.
// The BBS adds a line to files.bbs when an upload arrives and takes none
// of our locks; when it wrote files.bbs while the area was worked, the
// area is worked again from what it wrote, so that its line is kept.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "files_bbs_reader.h"

struct files_bbs_steps {
  std::function<read_result()> read;   // fills the table from files.bbs
  std::function<void()> adopt;         // adds the directory's new files
  std::function<void()> write_header;  // opens the new files.bbs
};

enum class update_result {
  stored,      // the new files.bbs is in place
  unreadable,  // files.bbs could not be read: nothing was written
  twins,       // files.bbs has twins but for letter case (area.list_twins):
               // nothing was read or written
  kept_busy,   // files.bbs was written meanwhile at every try: it is left
               // as the other program wrote it
  in_use,      // another program held files.bbs open for writing: it is
               // left as it is
  refused,     // a run as root may not read the area's directory or write
               // files.bbs with the rights of the users who steer it
               // there (area.refused_path): it is left as it is
};

// How often an area is read when files.bbs changes each time.
inline constexpr int files_bbs_readings = 10;

// Works the area engine().area names (area_path, files_bbs_path and the
// bare names beside them set) and leaves the final table in the area
// state. The area's statistic entries, -L names and names left out
// (read_counters, examined_names, unheld_names) are those of the reading
// that was stored; nothing is handed on to the lists, the statistic or the
// log here.
update_result update_files_bbs(const files_bbs_steps& steps);

// What the sysop is told of files.bbs twins (area.list_twins), each named
// with its path; `what` is "area" or "directory".
std::string list_twins_text(const std::vector<std::string>& twins, const char* what);
