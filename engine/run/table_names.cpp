#include "table_names.h"

table_names::table_names(const current_area& area) {
  names_.reserve(file_table_size);
  for (std::size_t slot = 1; slot < area.file_count; ++slot) names_.insert(area.file_table[slot].name);
}
