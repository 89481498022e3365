// Any files.bbs read as a BBS area's or an extra directory's, under any
// BRACKETS, DESCSEP and MULTISTART settings, with or without -r and -N.
#include <algorithm>

#include "engine_state.h"
#include "files_bbs_reader.h"
#include "support/byte_source.h"
#include "support/fuzz_support.h"
#include "support/line_settings.h"

namespace {

// The reader ends the run when an area fills the table; such a file is
// not what this harness looks at.
bool fits_the_table(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) <
         file_table_size - 2;
}

void check_entry(const file_entry& entry, char descsep) {
  fuzz::check(!entry.name.empty(), "stored entry without a name");
  for (char c : entry.name) {
    fuzz::check(c != ' ' && c != '\t', "blank in a name");
    fuzz::check(!(c >= 'a' && c <= 'z'), "lower-case letter in a name");
  }
  fuzz::check(entry.downloads >= 0, "negative download counter");
  // Only the separator the reader puts between lines may be a NUL or a
  // line end.
  for (char c : entry.description) {
    if (c == descsep) continue;
    fuzz::check(c != '\0', "NUL in a description");
    fuzz::check(c != '\n', "line end in a description");
  }
  fuzz::check(!entry.is_new, "read entry marked new");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::byte_source in(data, size);
  engine_state& state = fuzz::engine_with_line_settings(in);
  engine_settings& settings = state.settings;
  const std::uint8_t switches = in.byte();
  const bool extra_directory = switches & 1;
  state.options.rescan_pictures = switches & 2;
  state.options.reset_counters = switches & 4;
  settings.AUTOKILL = switches & 8 ? 1 : 0;
  const std::string_view text = in.rest();
  if (!fits_the_table(text)) return 0;

  current_area& area = fuzz::files_bbs_area_in_scratch(state);
  fuzz::put_file("files.bbs", text);
  area.file_count = 1;

  const board_entry board;
  const read_result result = extra_directory ? read_path_files_bbs() : read_files_bbs(board);
  fuzz::check(result == read_result::read, "an existing files.bbs was not read");
  fuzz::check(area.file_count >= 1 && area.file_count < file_table_size, "table count out of range");
  for (std::size_t slot = 1; slot < area.file_count; ++slot) check_entry(area.file_table[slot], settings.DESCSEP);
  return 0;
}
