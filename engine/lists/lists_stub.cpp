// Lists not built yet: every call does nothing.
#include "lists/lists.h"

// Gives the linker empty bodies for the list and statistic calls, so that the code calling them
// builds and runs with no list output; arguments are ignored and no state is kept.
void full_header() {}
void new_header() {}
void spec_header() {}
void alt_header(const std::string&) {}
void full_board(board_entry) {}
void new_board(board_entry) {}
void spec_board(board_entry) {}
void alt_board(board_entry) {}
void full_file_line(file_entry) {}
void new_file_line(file_entry) {}
void spec_file_line(file_entry) {}
void alt_file_line(file_entry) {}
void new_board_footer() {}
void full_footer() {}
void new_footer() {}
void spec_footer() {}
void alt_footer() {}
void top_collect(const std::string&, std::int32_t, const std::string&, board_entry) {}
void top_write() {}
