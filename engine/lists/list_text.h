// The exact text of every part of a file list, apart from any file I/O, so
// that each layout can be checked on its own. Line ends are "\n"; the
// writer turns them into CR LF.
#pragma once
#include <cstdint>
#include <string>
#include "board_entry.h"
#include "file_entry.h"
#include "list_state.h"

// What the header shows besides the kind's title.
struct list_header_values {
  std::string title;  // alternative list only
  std::string box_name, box_info, sysop_name, run_start_text;
  std::int32_t new_days = 0;
};

// How a file line is written.
struct list_line_style {
  char bracket_left = '[', bracket_right = ']';
  char description_separator = '|';
};

std::string list_header_text(list_kind kind, const list_header_values& values);
std::string list_board_text(list_kind kind, const board_entry& board, std::int32_t file_count,
                            std::uint64_t area_bytes);
std::string list_file_text(list_kind kind, const file_entry& entry, const list_line_style& style);
// The same appended to `text`, for a writer that reuses one buffer.
void append_list_file_text(std::string& text, list_kind kind, const file_entry& entry,
                           const list_line_style& style);
// The last-write time as UTC "dd.mm.yy " with a two-digit year.
std::string list_date_text(std::int64_t time);
std::string list_footer_text(list_kind kind, std::int32_t areas, std::int32_t files,
                             std::uint64_t bytes);
std::string new_board_footer_text(std::int32_t files, std::uint64_t bytes);
// The two lines that announce a list that cannot be created or stored.
std::string list_fatal_text(list_kind kind, const std::string& text_path);
// What is told of a packed list that did not reach its place whole, when
// the message library's packing message would not be true: the packer made
// the archive but it could not be stored (`archive_made`), or the list
// could not be left as text either. The reason follows it.
std::string list_not_stored_text(const std::string& text_path, const std::string& archive_path,
                                 bool archive_made, bool previous_kept, bool left_as_text);
