// One file list of the run and the four routines that write every list.
#pragma once
#include <memory>
#include <string>
#include "board_entry.h"
#include "file_entry.h"
#include "os2base/text_files.h"

enum class list_kind { full, new_files, special, alternative };

struct list_state {
  list_kind kind = list_kind::full;
  std::unique_ptr<os2::text_writer> stream;  // open from header to footer
  std::string text_path;
  std::string archive_path;  // empty for the alternative list
  std::string backup_path;   // empty for the alternative list
  // A packed list is written and packed here, a directory of the run's own
  // (make_private_list_dir); empty for the alternative list.
  std::string private_dir;
};

// Backs up the previous archive, creates the text list and writes its
// header. Ends the run with 5 when the list cannot be created.
void list_header(list_state& list, const std::string& title = {});
// The block that opens one area of the list.
void list_board(list_state& list, board_entry board);
// The line (and continuation lines) of one file.
void list_file_line(list_state& list, file_entry entry);
// Writes the totals, closes the list and packs it (not the alternative
// list). Ends the run with 5 when the finished list cannot be stored.
void list_footer(list_state& list);
