#include "work_dir.h"

#include <filesystem>
#include <vector>

#include "archives.h"
#include "tool_command.h"
#include "console_util.h"
#include "engine_state.h"
#include "path_names.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/modules.h"
#include "os2base/process.h"
#include "os2base/tree_delete.h"

namespace {

bool is_description_file(const std::string& on_disk) {
  std::string upper;
  upcase_copy(on_disk, upper);
  return upper == "FILE_ID.DIZ" || upper == "DESC.SDI";
}

// Every spelling counts: an archive may hold file_id.diz and FILE_ID.DIZ,
// and one left behind would become the description of the next archive.
// Whatever stands under such a name goes, decided on the entry itself: a
// link kept because it points to a directory would let the next archive
// write through it.
void delete_description_files() {
  std::vector<os2::dir_entry> entries;
  if (!os2::list_directory(work_dir_path(), entries)) return;
  for (const os2::dir_entry& entry : entries) {
    if (is_description_file(entry.name)) {
      os2::delete_entry(os2::to_linux(work_copy_path(entry.name)));
    }
  }
}

bool work_dir_is_empty() {
  std::vector<os2::dir_entry> entries;
  return os2::list_directory(work_dir_path(), entries) && entries.empty();
}

// The tree-delete tool is installed beside the engine; the search path is
// only the fallback for a tool installed elsewhere.
std::string dirpurge_program() {
  const std::string beside = os2::program_directory() + "dirpurge";
  std::error_code ec;
  if (std::filesystem::is_regular_file(beside, ec)) return os2::shell_quote(beside);
  return "dirpurge";
}

}  // namespace

bool enter_work_dir() {
  const engine_settings& s = engine().settings;
  return os2::set_current_drive(s.tmp_drive) && os2::set_current_dir(s.TMPDIR);
}

void leave_work_dir() {
  const engine_settings& s = engine().settings;
  os2::set_current_drive(s.start_drive);
  os2::set_current_dir(s.start_dir);
}

std::string work_dir_path() {
  const engine_settings& s = engine().settings;
  return std::string(1, s.tmp_drive) + ":" + s.TMPDIR;
}

std::string work_copy_path(const std::string& name) { return work_dir_path() + "\\" + name; }

bool is_work_dir_name(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("\\/:") == std::string::npos;
}

void clean_work_dir(const std::string& name) {
  enter_work_dir();
  // Named through the work directory, not the current one, so that a work
  // directory that cannot be entered never costs a file elsewhere.
  if (is_work_dir_name(name)) {
    os2::delete_file(work_copy_path(name));
  } else if (!name.empty()) {
    os2::delete_file(name);
  }
  delete_description_files();
  leave_work_dir();
  if (!extracted_desc.empty()) {
    const char last = extracted_desc.back();
    if (last == '\n' || last == engine().settings.DESCSEP) extracted_desc.pop_back();
  }
}

bool work_dir_ready() {
  if (work_dir_is_empty()) return true;
  purge_tmpdir();
  return work_dir_is_empty();
}

void purge_tmpdir() {
  enter_work_dir();
  const std::string& tmpdir = engine().settings.TMPDIR;
  const std::string_view component = file_name_of(tmpdir);
  // A root directory has no name to purge; a "." or ".." would name a
  // directory above the work directory.
  if (component.empty() || component == "." || component == "..") {
    leave_work_dir();
    return;
  }
  // The directory itself, in its real parent under its real name: when
  // TMPDIR is a link, purging the link would leave everything in the
  // directory it points to.
  const std::string linux_work = os2::to_linux(work_dir_path());
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::canonical(linux_work, ec);
  if (ec) {
    // Gone: only to be made again.
    os2::make_dir(work_dir_path());
  } else if (real.has_parent_path() && real != real.root_path()) {
    // Emptied in place: a directory made anew would be the engine's, with
    // its mode, not the one the sysop made for the BBS to share.
    run_tool(tool_command_line(dirpurge_program(), " /y /k %s", {real.filename().string()}),
             real.parent_path().string());
  }
  leave_work_dir();
}
