// The costs that grow with the size of an area: finding each file of a full
// area by its upper-case name (one directory listing, not one per name) and
// ordering a full file table.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "file_entry.h"
#include "file_sort.h"
#include "os2base/drives.h"
#include "os2base/files.h"

namespace {

constexpr int full_area = 2498;

std::string name_of(int i) {
  char name[24];  // room for any int
  std::snprintf(name, sizeof name, "file%05d.zip", i);
  return name;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A directory of a full area's files in lower case, removed at the end.
struct lower_case_area {
  std::string root;
  lower_case_area() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench_area_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    for (int i = 0; i < full_area; ++i) {
      std::FILE* file = std::fopen((root + "/" + name_of(i)).c_str(), "w");
      if (file == nullptr) std::abort();
      std::fclose(file);
    }
  }
  ~lower_case_area() { std::filesystem::remove_all(root); }
};

void find_every_file_by_upper_case_name(benchmark::State& state) {
  lower_case_area area;
  const std::string dos_root = "C:" + area.root + "\\";
  for (auto _ : state) {
    os2::forget_cached_listings();
    std::uint64_t found = 0;
    for (int i = 0; i < full_area; ++i) {
      found += os2::query_file_info(dos_root + upper(name_of(i))).exists;
    }
    if (found != full_area) state.SkipWithError("a file was not found");
  }
  state.SetItemsProcessed(state.iterations() * full_area);
}
BENCHMARK(find_every_file_by_upper_case_name)->Unit(benchmark::kMillisecond);

void sort_and_remove_duplicates_of_a_full_table(benchmark::State& state) {
  std::mt19937 random(7);
  std::vector<file_entry> shuffled(file_table_size);
  for (int slot = 1; slot <= full_area; ++slot) {
    shuffled[slot].name = upper(name_of(static_cast<int>(random() % (full_area / 2))));
  }
  for (auto _ : state) {
    std::vector<file_entry> table = shuffled;
    sort_files(table, full_area);
    benchmark::DoNotOptimize(kill_dupes(table, full_area + 1));
  }
}
BENCHMARK(sort_and_remove_duplicates_of_a_full_table)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
