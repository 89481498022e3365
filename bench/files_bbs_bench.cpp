// Reading files.bbs with very long lines: the time it takes and the memory
// it holds, which stays bounded by the kept part of a line and the
// description field, not by the length of the file's lines.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine_state.h"
#include "files_bbs_reader.h"
#include "os2base/drives.h"

namespace {

long peak_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// An area directory whose files.bbs holds `lines` file lines of
// `line_length` bytes each, removed at the end.
struct area_with_long_lines {
  std::string root;
  area_with_long_lines(int lines, std::size_t line_length) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bench_files_bbs_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    std::FILE* file = std::fopen((root + "/files.bbs").c_str(), "wb");
    if (file == nullptr) std::abort();
    const std::string chunk(1 << 20, 'd');
    for (int line = 0; line < lines; ++line) {
      std::fprintf(file, "F%05d.ZIP [1] ", line);
      for (std::size_t left = line_length; left > 0;) {
        const std::size_t n = std::min(left, chunk.size());
        std::fwrite(chunk.data(), 1, n, file);
        left -= n;
      }
      std::fputs("\r\n", file);
    }
    std::fclose(file);
    current_area& area = engine().area;
    area.area_path = "C:" + root + "\\";
    area.files_bbs_path = area.area_path + "files.bbs";
    area.list_name = "FILES.BBS";
    area.backup_name = "FILES.BAK";
  }
  ~area_with_long_lines() { std::filesystem::remove_all(root); }
};

void read_long_lines(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::size_t length = static_cast<std::size_t>(state.range(1));
  area_with_long_lines area(lines, length);
  const long before = peak_rss_kib();
  for (auto _ : state) {
    engine().area.file_count = 1;
    board_entry board;
    if (read_files_bbs(board) != read_result::read) state.SkipWithError("not read");
  }
  state.counters["peak_growth_MiB"] = double(peak_rss_kib() - before) / 1024;
  state.SetBytesProcessed(state.iterations() * std::int64_t(lines) * std::int64_t(length));
}
// One line of 1 GiB, and 2,000 lines of 512 KiB.
BENCHMARK(read_long_lines)->Args({1, 1 << 30})->Args({2000, 512 << 10})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
