#include "files_bbs_writer.h"

#include <cinttypes>
#include <memory>
#include <utility>

#include "engine_state.h"
#include "files_bbs_syntax.h"
#include "format_text.h"
#include "place_identity.h"
#include "version_info.h"
#include "os2base/text_files.h"
#include "znd_ad.h"

namespace {

struct open_list {
  os2::text_writer writer;
  std::string shown_path;  // named in the error message
  std::string line;        // the line being built, reused for every entry
  counter_brackets brackets;  // chosen once per file
};
std::unique_ptr<open_list> current;
// Why the last header call created nothing, for files_bbs_close.
store_result not_created = store_result::stored;

// `why` is the platform's error code, told after the message.
[[noreturn]] void cannot_create(const std::string& shown_path, APIRET why) {
  bbserr_msg(shown_path.c_str(), engine().area.files_bbs_path.c_str());
  reason_msg(why);
  terminate_run(5);
}

// Whether files.bbs is no longer the file the reading took: the BBS's user
// put another file, a link or a FIFO in its place since. Its area is then
// read again, which leaves it as it is where such a thing stands.
bool swapped_since_read(const current_area& area) {
  return area.read_as && !os2::still_as_read(area.files_bbs_path, *area.read_as);
}

// What a files.bbs that cannot be created or stored leaves: its area read
// again when it was swapped, its area left when the users the run works
// it as may not write it, else the end of the run.
store_result not_stored(const std::string& shown_path, APIRET why) {
  current_area& area = engine().area;
  if (swapped_since_read(area)) return store_result::changed_meanwhile;
  if (refused_to_steerers(why)) {
    note_refusal(area, area.files_bbs_path, true);
    return store_result::refused;
  }
  cannot_create(shown_path, why);
}

void create(const std::string& shown_path) {
  const current_area& area = engine().area;
  current = std::make_unique<open_list>();
  current->shown_path = shown_path;
  current->brackets = files_bbs_brackets(engine().settings);
  // Deny-write, as the reader holds the old file: the new one is written
  // apart from it and is seen by no one before it is complete.
  if (!current->writer.open(area.files_bbs_path, os2::text_writer::mode::replace,
                            os2::share::deny_write)) {
    const APIRET why = os2::last_file_error();
    current.reset();
    not_created = not_stored(shown_path, why);
    return;
  }
  if (area.read_lock) current->writer.only_if_unchanged(*area.read_lock);
  else if (area.read_as) current->writer.only_if_unchanged(*area.read_as);
}

const std::string& star_rule() {
  static const std::string rule = " " + std::string(69, '*');
  return rule;
}

// The lines of `text` as on disk (CR LF or LF), each without its end.
void note_late_lines(std::string_view text, std::vector<std::string>& lines) {
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (lf == std::string_view::npos) break;
    text.remove_prefix(lf + 1);
  }
}

}  // namespace

void files_bbs_header(const board_entry& board) {
  create(board.path);
  if (!current) return;
  const current_area& area = engine().area;
  std::string text = star_rule();
  text += "\n * Filelist created by ZARNO (for " + std::string(version_info::edition) + ") V" +
          version_info::version + "\n";
  text += " * Boardname  : " + board.name + "\n";
  text += format_text(" * Boardnumber: %3d      Number of Files: %3d\n", int(board.number),
                 int(area.file_count));
  text += format_text(" * Total bytes: %" PRIu64 "\n", area.area_bytes);
  text += star_rule() + "\n\n";
  current->writer.write(text);
}

void path_files_bbs_header(const std::string& path, std::uint64_t bytes) {
  create(path);
  if (!current) return;
  std::string text = star_rule();
  text += "\n * Filelist created by ZARNO (for " + std::string(version_info::edition) + ") V" +
          version_info::version + "\n";
  text += " * Pathname  : " + path + "\n";
  text += format_text(" * Number of Files: %3d\n", int(engine().area.file_count));
  text += format_text(" * Total bytes: %" PRIu64 "\n", bytes);
  text += star_rule() + "\n\n";
  current->writer.write(text);
}

void files_bbs_line(const file_entry& entry) {
  if (!current) return;
  current->line.clear();
  append_file_line(current->line, entry, current->brackets, engine().settings);
  current->writer.write(current->line);
}

bool files_bbs_opened() { return current != nullptr; }

store_result files_bbs_close() {
  if (!current) {
    current_area& area = engine().area;
    area.read_lock.reset();
    area.read_as.reset();
    return std::exchange(not_created, store_result::stored);
  }
  const bool done = current->writer.commit();
  const bool changed = current->writer.changed_meanwhile();
  const bool held = current->writer.held_open();
  const APIRET why = current->writer.error();
  const std::string late = current->writer.late_appends();
  const std::string shown_path = current->shown_path;
  current.reset();
  current_area& area = engine().area;
  // The late lines this reading took in are in place now.
  if (done) area.late_lines.clear();
  note_late_lines(late, area.late_lines);
  const store_result result = changed ? store_result::changed_meanwhile
                              : held  ? store_result::in_use
                              : done  ? store_result::stored
                                      : not_stored(shown_path, why);
  area.read_lock.reset();
  area.read_as.reset();
  return result;
}
