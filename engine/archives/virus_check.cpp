// Virus check of a newly adopted archive: unpacked whole into the work
// directory, the scanner run over it, a find logged and, with VIRKILL,
// the archive deleted; one that could not be checked is left alone.
#include "archive_types.h"
#include "archives.h"
#include "bounded_unpack.h"
#include "tool_command.h"
#include "upload_in_work_dir.h"
#include "work_dir.h"
#include "console_util.h"
#include "engine_state.h"
#include "run_log.h"
#include "os2base/drives.h"
#include "os2base/files.h"

namespace {

// Unpackers on Linux extract everything when given no names; a "*.*" would
// leave out every name without a point.
const std::string unpack_all_tail = " %s";
// The scanner gets the work directory itself, as "." of the directory it
// starts in: a list of names made by the shell would hand the archive's
// own names (one may begin with '-') to it, and a path could lead elsewhere
// by the time the scanner opens it.
const std::string scan_tail = " %s";

// What unpack_and_scan says of an archive the scanner reported.
const std::string found = "found";

// The verdict on the archive copied into the work directory as `name`: ""
// when it was unpacked and the scanner found nothing, `found` when the
// scanner reported a find (its exit status), else why it could not be
// checked. Both tools start in the held work directory and get names in it.
std::string unpack_and_scan(const engine_settings& s, const std::string& unpacker,
                            const std::string& name) {
  const std::string work_linux = os2::to_linux(work_dir_path());
  // An archive is checked only when all of it lies in the work directory.
  const unpack_result unpacked =
      run_unpacker(tool_command_line(unpacker, unpack_all_tail, {name}), work_linux);
  if (unpacked.how != unpack_result::end::complete) return unpacked.reason;
  const std::string scan = tool_command_line(s.VIRSCAN, scan_tail, {"."});
  if (scan.empty()) return "the scanner's command is too long";
  const os2::run_result scanned = run_tool_in_work_dir(scan, {});
  using outcome = os2::run_result::outcome;
  switch (scanned.how) {
    case outcome::exited:
      return scanned.code == 0 ? "" : found;
    case outcome::signalled:
      return "the scanner was ended by signal " + std::to_string(scanned.code);
    case outcome::not_started:
    case outcome::stopped:
      break;
  }
  return "the scanner could not be started";
}

// One line per find. With VIRKILL the archive is deleted: only the
// scanner's word is a find.
void log_find(const engine_settings& s, const std::string& name, const std::string& source,
              const std::string& area_path) {
  run_log_write("Archive " + name + " in " + area_path + " contains virus");
  if (s.VIRKILL) {
    run_log_write(" -> deleted\n");
    os2::delete_file(source);
  } else {
    run_log_write("\n");
  }
}

// An archive that could not be checked is neither clean nor a find: it
// stays where it is and is named with the reason.
void log_unchecked(const std::string& name, const std::string& area_path,
                   const std::string& reason) {
  run_log_write("Archive " + name + " in " + area_path + " not checked: " + reason + "\n");
}

}  // namespace

std::string scan_archive(const std::string& name, int forced) {
  const engine_state& state = engine();
  const engine_settings& s = state.settings;
  if (s.VERBOSE) spin_step();
  if (is_list_archive(s, state.area.area_path, name)) return "";
  if (name.find('.') == std::string::npos || !is_work_dir_name(name)) return "";
  const std::string& area_path = state.area.area_path;
  const std::string source = area_path + name;
  const archive_kind kind = kind_of_type(archive_type(name), false);
  const os2::file_status status = os2::query_file_info(source);
  const bool too_old = forced == 0 && static_cast<std::uint64_t>(status.mtime) <
                                          static_cast<std::uint64_t>(state.last_run);
  const std::string& unpacker = unpack_command(s, kind);
  std::string not_checked;
  if (kind != archive_kind::none && status.exists && !too_old && !unpacker.empty()) {
    // An archive that cannot be unpacked whole into an empty work
    // directory is not shown to be clean.
    std::string verdict = place_upload(source, name);
    if (verdict.empty()) verdict = unpack_and_scan(s, unpacker, name);
    if (verdict == found) {
      log_find(s, name, source, area_path);
    } else if (!verdict.empty()) {
      log_unchecked(name, area_path, verdict);
      not_checked = verdict;
    }
  }
  purge_tmpdir();
  return not_checked;
}
