// The per-entry work before an entry's files.bbs line is written: archive
// test of new files, description check, picture information and -C.
#pragma once
#include <string>
#include "file_entry.h"

// `directory` is where the entry's file lies (ends in '\').
void complete_entry(file_entry& entry, const std::string& directory);
