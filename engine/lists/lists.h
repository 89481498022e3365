// The file lists (full, new-files, special, alternative) and the
// top-download statistic, as the engine's phases call them.
#pragma once
#include <cstdint>
#include <string>
#include "board_entry.h"
#include "file_entry.h"

void full_header();
void new_header();
void spec_header();
void alt_header(const std::string& title);

void full_board(board_entry board);
void new_board(board_entry board);
void spec_board(board_entry board);
void alt_board(board_entry board);

void full_file_line(file_entry entry);
void new_file_line(file_entry entry);
void spec_file_line(file_entry entry);
void alt_file_line(file_entry entry);

// Closes the current area's block of the new-files list.
void new_board_footer();

void full_footer();
void new_footer();
void spec_footer();
void alt_footer();

// Empties the top-download table; called once at the start of the run.
void top_clear();
// Offers one entry read from files.bbs to the top-download table.
void top_collect(const std::string& name, std::int32_t downloads,
                 const std::string& description, board_entry board);
// Ends the run when TOPDOWN names a directory, which the page could never
// replace; called with the list headers, before any area is read.
void top_check();
// Writes the TOPDOWN page from the table.
void top_write();
