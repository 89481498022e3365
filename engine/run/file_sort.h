// Orders an area's file table by name and removes repeated names.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "file_entry.h"

// Shell sort with the gaps ..., 40, 13, 4, 1 over slots 1 to n. Not stable:
// the exact procedure decides which of several equal names comes first.
void sort_files(std::vector<file_entry>& table, std::int32_t n);

// Removes every entry whose name equals the one before it, in slots 2 to
// count - 1; the first of each run stays as it is. Returns the new count
// (the next free slot).
std::int32_t kill_dupes(std::vector<file_entry>& table, std::int32_t count);

// In each run of equal names of the sorted slots 1 to count - 1 that holds
// both entries `is_guess` accepts and others, removes the former: a line
// the BBS wrote for a file replaces the one the engine made up for it when
// it adopted the file. Whatever KILLDUPES says, and before kill_dupes, so
// that the BBS's line is the one that stays. Returns the new count.
std::int32_t drop_guessed_twins(std::vector<file_entry>& table, std::int32_t count,
                                const std::function<bool(const file_entry&)>& is_guess);
