// Writes the current area's files.bbs anew. The file replaces the old one
// only when files_bbs_close finds every write done; until then, and after a
// crash, the previous files.bbs stays whole.
#pragma once
#include <cstdint>
#include <string>
#include "board_entry.h"
#include "file_entry.h"

// The header block of an area (file_count entries, area_bytes bytes).
void files_bbs_header(const board_entry& board);
// The header block of an extra directory `path` as the user gave it.
void path_files_bbs_header(const std::string& path, std::uint64_t bytes);
void files_bbs_line(const file_entry& entry);

enum class store_result {
  stored,             // the new files.bbs is in place
  changed_meanwhile,  // another program wrote files.bbs after it was read:
                      // the area must be worked again from what is there now
  in_use,             // another program held files.bbs open for writing:
                      // it is left as it is
  refused,            // a run as root may not write it with the rights of
                      // the users who steer it there (area.refused_path)
};
// Puts the new file in place, when files.bbs was read only while it is
// still as it was read; lets go of the old one. Lines another program
// appended to the old one in the moment it was replaced go to
// area.late_lines for the next reading. A files.bbs that is no longer the
// file read (another file, a link or a FIFO put in its place) when it
// cannot be created or stored is changed_meanwhile. Otherwise ends the
// run with 5 when it cannot be created or stored.
store_result files_bbs_close();

// Whether the header call created the new files.bbs; when not, the line
// calls write nothing and files_bbs_close tells why.
bool files_bbs_opened();
