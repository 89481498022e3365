#include "file_sort.h"

#include <utility>

namespace {

// Puts the entry of slot order[k] into slot k for every k from 1 to n,
// moving each entry once along the cycles of the permutation.
void apply_order(std::vector<file_entry>& table, std::vector<std::int32_t>& order, std::int32_t n) {
  for (std::int32_t start = 1; start <= n; ++start) {
    if (order[start] == start) continue;
    file_entry first = std::move(table[start]);
    std::int32_t slot = start;
    while (order[slot] != start) {
      const std::int32_t from = order[slot];
      table[slot] = std::move(table[from]);
      order[slot] = slot;
      slot = from;
    }
    table[slot] = std::move(first);
    order[slot] = slot;
  }
}

}  // namespace

void sort_files(std::vector<file_entry>& table, std::int32_t n) {
  // The procedure runs on slot numbers, and the entries move once at the
  // end: the same order, without moving whole entries at every step.
  static std::vector<std::int32_t> order;
  order.resize(static_cast<std::size_t>(n) + 1);
  for (std::int32_t slot = 0; slot <= n; ++slot) order[slot] = slot;
  std::int32_t gap = 1;
  while (gap <= n / 9) gap = 3 * gap + 1;
  for (; gap > 0; gap /= 3) {
    for (std::int32_t i = gap + 1; i <= n; ++i) {
      const std::int32_t taken = order[i];
      const std::string& name = table[taken].name;
      std::int32_t j = i;
      // std::string compares bytes as unsigned char, shorter prefix first.
      while (j > gap && table[order[j - gap]].name > name) {
        order[j] = order[j - gap];
        j -= gap;
      }
      order[j] = taken;
    }
  }
  apply_order(table, order, n);
}

std::int32_t kill_dupes(std::vector<file_entry>& table, std::int32_t count) {
  std::int32_t slot = 2;
  while (slot < count) {
    if (table[slot].name == table[slot - 1].name) {
      for (std::int32_t k = slot; k + 1 < count; ++k) table[k] = std::move(table[k + 1]);
      --count;
    } else {
      ++slot;
    }
  }
  return count;
}

std::int32_t drop_guessed_twins(std::vector<file_entry>& table, std::int32_t count,
                                const std::function<bool(const file_entry&)>& is_guess) {
  std::int32_t kept = 1;  // the next slot to keep an entry in
  for (std::int32_t start = 1; start < count;) {
    std::int32_t end = start + 1;
    while (end < count && table[end].name == table[start].name) ++end;
    bool guesses = false, others = false;
    if (end - start > 1) {
      for (std::int32_t slot = start; slot < end; ++slot) {
        (is_guess(table[slot]) ? guesses : others) = true;
      }
    }
    const bool drop = guesses && others;
    for (std::int32_t slot = start; slot < end; ++slot) {
      if (drop && is_guess(table[slot])) continue;
      if (kept != slot) table[kept] = std::move(table[slot]);
      ++kept;
    }
    start = end;
  }
  return kept;
}
