// Reads the current area's files.bbs into the file table (slots from
// file_count on) after copying it to its backup. The file stays held with
// deny-write, toward the BBS's writers too where the platform can, and
// what it was when read is noted (area.read_as), until the writer has
// stored the new one.
#pragma once
#include <string>
#include "board_entry.h"

enum class read_result {
  read,        // the file was read (and backed up)
  missing,     // there is none: the table stays empty
  unreadable,  // it exists but cannot be read: leave the area alone
  in_use,      // another program holds it open for writing: leave the
               // area alone, its lines would go astray
  changed,     // another program wrote it while it was read: what was
               // read may be half of what it writes, read it again
  twins,       // its directory holds more than one entry of its name but
               // for letter case (area.list_twins): which is the list
               // cannot be told, so none is read; leave the area alone
};

// The backup beside `files_bbs_path`: its file name up to the first '.',
// then ".bak", in the same directory.
std::string backup_path_for(const std::string& files_bbs_path);

// For a BBS area: with -t, notes every stored entry for the top statistic
// (area.read_counters).
read_result read_files_bbs(const board_entry& board);

// For an extra directory: also skips lines with '*' in their first or
// second place, and collects no statistic.
read_result read_path_files_bbs();
