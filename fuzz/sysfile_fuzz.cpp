// Any SYSFILE.DAT read into the board table, relative paths under any
// SYSDIR, and every area sorted into the lists.
#include <algorithm>

#include "area_record.h"
#include "area_classes.h"
#include "board_table.h"
#include "engine_state.h"
#include "support/byte_source.h"
#include "support/fuzz_support.h"

namespace {

// The limit is inclusive. A NUL inside a std::string survives size() but cuts the text short for
// whoever reads it through c_str(), so it is refused apart from the length.
void check_text(const std::string& text, std::size_t longest, std::string_view what) {
  fuzz::check(text.size() <= longest, std::string(what) + " too long");
  fuzz::check(text.find('\0') == std::string::npos, std::string(what) + " holds a NUL");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::byte_source in(data, size);
  engine_state& state = engine();
  state = engine_state{};
  engine_settings& settings = state.settings;
  // The modulo keeps the length within 0 to 15: a first byte of 35 takes 3 characters.
  const std::uint8_t sysdir_length = in.byte() % 16;
  settings.SYSDIR = std::string(in.take(sysdir_length));
  // SYSDIR may stand at the front of the stored paths, where check_text refuses a NUL.
  settings.SYSDIR.erase(std::remove(settings.SYSDIR.begin(), settings.SYSDIR.end(), '\0'),
                        settings.SYSDIR.end());
  settings.ig_level = in.byte();
  settings.IG_FLAG = in.number(4);
  settings.SPECFLAG = in.number(4);
  settings.IGCOMB = in.byte() & 1;
  settings.SPECCOMB = in.byte() & 1;
  const std::string_view records = in.rest();
  settings.sysfile_path = fuzz::put_file("SYSFILE.DAT", records);

  read_boards();
  // Records beyond the table's capacity are dropped, so the smaller of the two numbers is
  // expected.
  fuzz::check(state.boards.size() == std::min(area_record_count(records), area_table_size),
              "areas lost or added");
  // One extra character for the separator: SYSDIR "SYS" gives 4, allowing 44 for a download path
  // and 57 for a files.bbs path.
  const std::size_t prefix = settings.SYSDIR.empty() ? 0 : settings.SYSDIR.size() + 1;
  for (const board_entry& board : state.boards) {
    check_text(board.name, 70, "name");
    check_text(board.path, prefix + 40, "download path");
    check_text(board.listpath, prefix + 53, "files.bbs path");
    classify_area(board, settings);
  }
  return 0;
}
