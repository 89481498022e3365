// Counters of one run. Byte sums are 64-bit.
#pragma once
#include <cstdint>

// Groups the run's counts by kind, files beside their bytes and in places areas too, with
// everything starting at zero in a fresh object.
struct run_totals {
  std::int32_t areas_worked = 0;
  std::int32_t listed_areas = 0;
  std::int32_t normal_files = 0;
  std::uint64_t normal_bytes = 0;
  std::int32_t special_areas = 0, special_files = 0;
  std::uint64_t special_bytes = 0;
  std::int32_t all_files = 0;
  std::uint64_t all_bytes = 0;
  std::int32_t new_list_files = 0;
  std::uint64_t new_list_bytes = 0;
  std::int32_t path_files = 0;
  std::uint64_t path_bytes = 0;
};
