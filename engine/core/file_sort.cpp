/*
 * Shell sort of the file table by name, and removal of equal names, which works only on a sorted
 * table because it compares neighbours.
 */
#include "file_sort.h"

#include <utility>

void sort_files(std::vector<file_entry>& table, std::int32_t n) {
  // For n = 100 the gap grows 1, 4, 13 and the passes then use 13, 4 and 1.
  std::int32_t gap = 1;
  while (gap <= n / 9) gap = 3 * gap + 1;
  for (; gap > 0; gap /= 3) {
    for (std::int32_t i = gap + 1; i <= n; ++i) {
      file_entry taken = std::move(table[i]);
      std::int32_t j = i;
      // std::string compares bytes as unsigned char, shorter prefix first.
      while (j > gap && table[j - gap].name > taken.name) {
        table[j] = std::move(table[j - gap]);
        j -= gap;
      }
      table[j] = std::move(taken);
    }
  }
}

std::int32_t kill_dupes(std::vector<file_entry>& table, std::int32_t count) {
  std::int32_t slot = 2;
  while (slot < count) {
    if (table[slot].name == table[slot - 1].name) {
      for (std::int32_t k = slot; k + 1 < count; ++k) table[k] = std::move(table[k + 1]);
      // The slot is not advanced, as the entry moved into it may be another duplicate.
      --count;
    } else {
      ++slot;
    }
  }
  return count;
}
