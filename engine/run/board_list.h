// The board list of -l: one line per visited area, written atomically.
#pragma once
#include "board_entry.h"

// Creates the list named by BOARDLIST and writes its header; ends the run
// with 5 when it cannot be created.
void board_list_header();

// One line for a visited area.
void board_list_line(const board_entry& board);

// Writes the footer with the number of areas and puts the list in place.
void board_list_footer();
