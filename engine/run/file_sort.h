// Orders an area's file table by name and removes repeated names.
#pragma once
#include <cstdint>
#include <vector>
#include "file_entry.h"

// Shell sort with the gaps ..., 40, 13, 4, 1 over slots 1 to n. Not stable:
// the exact procedure decides which of several equal names comes first.
void sort_files(std::vector<file_entry>& table, std::int32_t n);

// Removes every entry whose name equals the one before it, in slots 2 to
// count - 1; the first of each run stays as it is. Returns the new count
// (the next free slot).
std::int32_t kill_dupes(std::vector<file_entry>& table, std::int32_t count);
