// Integrity test of a newly adopted archive; a broken one leaves its area
// for BAD_DEST.
#include "archive_types.h"
#include "archives.h"
#include "tool_command.h"
#include "upload_in_work_dir.h"
#include "work_dir.h"
#include "zip_directory.h"
#include "path_names.h"
#include "console_util.h"
#include "engine_state.h"
#include "os2base/codepage.h"
#include "os2base/console.h"
#include "os2base/drives.h"
#include "os2base/files.h"

namespace {

// Runs the test command on a copy of the upload at `source` placed in the
// work directory under its name; the copy goes afterwards. true when the
// test ran and ended with 0. A copy that cannot be made is a reason in
// `not_tested`.
bool copy_passes_test(const std::string& tester, const std::string& source, const std::string& name,
                      std::string& not_tested) {
  not_tested = place_upload(source, name);
  if (!not_tested.empty()) return false;
  const std::string command = tool_command_line(tester, " %s", {name});
  const bool sound = !command.empty() && run_tool_in_work_dir(command, {}).ok();
  purge_tmpdir();
  return sound;
}

}  // namespace

bool archive_is_sound(const std::string& dos_path) {
  const std::string name(file_name_of(dos_path));
  const archive_kind kind = kind_of_type(archive_type(name), false);
  if (kind == archive_kind::none) return true;
  const std::string& tester = test_command(engine().settings, kind);
  if (tester.empty()) return kind != archive_kind::zip || has_whole_zip_directory(dos_path);
  std::string not_tested;
  const bool sound = copy_passes_test(tester, dos_path, name, not_tested);
  forget_upload();
  return sound;
}

archive_test test_archive(const std::string& name) {
  const engine_state& state = engine();
  const engine_settings& s = state.settings;
  if (s.VERBOSE) spin_step();
  if (is_list_archive(s, state.area.area_path, name)) return {};
  if (name.find('.') == std::string::npos || !is_work_dir_name(name)) return {};
  const archive_kind kind = kind_of_type(archive_type(name), false);
  if (kind == archive_kind::none) return {};
  const std::string source = state.area.area_path + name;
  // The same words in every language.
  os2::console_write(HF_STDOUT, "Teste Integrität von " + os2::cp850_to_utf8(source) + "\n");
  if (!os2::query_file_info(source).exists) return {};
  const std::string& tester = test_command(s, kind);
  if (tester.empty()) return {};
  std::string not_tested;
  if (copy_passes_test(tester, source, name, not_tested)) return {};
  // What could not be copied (no regular file any more, above all) is
  // neither sound nor broken: it stays where it is.
  if (!not_tested.empty()) return {false, not_tested};
  // A broken archive of the same name already there is replaced: only the
  // latest upload of a name is kept for the sysop to look at.
  const std::string moved = s.BAD_DEST + "\\" + name;
  if (!os2::copy_file(source, moved)) return {};
  // Where the upload may not be deleted (a place the run works with the
  // rights of users who may not write it), it is not moved either.
  if (!os2::delete_file(source)) {
    os2::delete_file(moved);
    return {};
  }
  return {true, ""};
}
