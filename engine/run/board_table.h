// The file areas of the BBS: SYSFILE.DAT read once per run into
// engine().boards, in file order.
#pragma once
#include <cstddef>
#include <string>
#include "area_record.h"
#include "board_entry.h"

// The board one 640-byte record describes, relative paths prefixed with
// `sysdir` and a '\'. Paths longer than the record's fields could hold
// after prefixing are kept whole rather than cut.
board_entry board_from_record(const unsigned char* record, const std::string& sysdir);

// Fills engine().boards from settings.sysfile_path, at most
// board_table_size areas; a trailing piece shorter than a record is not an
// area. Ends the run with 5 when the file cannot be opened.
void read_boards();
