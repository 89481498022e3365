// Integrity test of a newly adopted archive; a broken one leaves its area
// for BAD_DEST.
#include "archive_types.h"
#include "archives.h"
#include "tool_command.h"
#include "work_dir.h"
#include "zip_directory.h"
#include "path_names.h"
#include "console_util.h"
#include "engine_state.h"
#include "os2base/codepage.h"
#include "os2base/console.h"
#include "os2base/drives.h"
#include "os2base/files.h"

bool archive_is_sound(const std::string& dos_path) {
  const archive_kind kind = kind_of_type(archive_type(file_name_of(dos_path)), false);
  if (kind == archive_kind::none) return true;
  const std::string& tester = test_command(engine().settings, kind);
  if (tester.empty()) return kind != archive_kind::zip || has_whole_zip_directory(dos_path);
  const std::string command = tool_command_line(tester, " %s", {os2::to_linux(dos_path)});
  return !command.empty() && run_tool(command, "");
}

bool test_archive(const std::string& name) {
  const engine_state& state = engine();
  const engine_settings& s = state.settings;
  if (s.VERBOSE) spin_step();
  if (is_list_archive(s, state.area.area_path, name)) return false;
  if (name.find('.') == std::string::npos || !is_work_dir_name(name)) return false;
  const archive_kind kind = kind_of_type(archive_type(name), false);
  if (kind == archive_kind::none) return false;
  const std::string source = state.area.area_path + name;
  // The same words in every language.
  os2::console_write(HF_STDOUT, "Teste Integrität von " + os2::cp850_to_utf8(source) + "\n");
  if (!os2::query_file_info(source).exists) return false;
  const std::string& tester = test_command(s, kind);
  if (tester.empty()) return false;
  const std::string command = tool_command_line(tester, " %s", {os2::to_linux(source)});
  if (command.empty() || run_tool(command, "")) return false;
  // A broken archive of the same name already there is replaced: only the
  // latest upload of a name is kept for the sysop to look at.
  if (!os2::copy_file(source, s.BAD_DEST + "\\" + name)) return false;
  os2::delete_file(source);
  return true;
}
