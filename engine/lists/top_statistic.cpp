// The run's top-download table: filled while files.bbs is read, written to
// TOPDOWN at the end of the run.
#include "area_classes.h"
#include "engine_state.h"
#include "lists.h"
#include "top_table.h"
#include "os2base/console.h"
#include "os2base/text_files.h"
#include "znd_ad.h"

namespace {

top_table& table() {
  static top_table rows;
  return rows;
}

// `why` is the platform's error code, told after the message.
[[noreturn]] void cannot_create(const std::string& path, APIRET why) {
  os2::console_write(HF_STDERR, "\nZarno: FATAL ERROR:\n");
  os2::console_write(HF_STDERR, "Can't create '" + path + "'\n");
  reason_msg(why);
  terminate_run(5);
}

}  // namespace

void top_clear() { table() = top_table{}; }

void top_collect(const std::string& name, std::int32_t downloads, const std::string& description,
                 board_entry board) {
  const engine_settings& settings = engine().settings;
  // The statistic covers the areas of the full list only.
  if (classify_area(board, settings) != area_class::listed) return;
  top_insert(table(), name, downloads, description, settings.DESCSEP);
}

void top_check() {
  const std::string& path = engine().settings.TOPDOWN;
  if (os2::is_directory(path)) cannot_create(path, ERROR_NOT_REGULAR_FILE);
}

void top_write() {
  const engine_state& state = engine();
  const std::string& path = state.settings.TOPDOWN;
  os2::text_writer page;
  if (!page.open(path, os2::text_writer::mode::replace, os2::share::deny_read_write)) {
    cannot_create(path, os2::last_file_error());
  }
  page.write(top_page_text(table(), state.settings.BOXNAME, state.run_start_text));
  // An unfinished page must not replace the last good one unnoticed.
  if (!page.commit()) cannot_create(path, page.error());
}
