#include "work_dir.h"

#include <vector>

#include "archives.h"
#include "tool_command.h"
#include "console_util.h"
#include "engine_state.h"
#include "path_names.h"
#include "os2base/drives.h"
#include "os2base/file_kind.h"
#include "os2base/files.h"
#include "os2base/modules.h"
#include "os2base/process.h"
#include "tree/fs_identity.h"
#include "tree/tree_delete.h"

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
// only the fallback for a tool installed elsewhere. Looked up with the
// run's own rights: the users an area is worked as need not be able to
// enter the installation directory.
std::string dirpurge_program() {
  const os2::as_the_run_itself own;
  const std::string beside = os2::program_directory() + "dirpurge";
  if (os2::is_regular_file(beside, os2::links::followed)) return os2::shell_quote(beside);
  return "dirpurge";
}

os2::held_work_dir& the_held_work_dir() {
  static os2::held_work_dir held;
  return held;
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
  const os2::held_work_dir& held = work_dir_handle();
  if (!held.is_open()) return;
  // Through the held directory, never its name: "." is what the tool was
  // started in.
  os2::run_options options;
  run_tool_in_work_dir(tool_command_line(dirpurge_program(), " /y /k .", {}), options);
}

bool hold_work_dir() {
  return the_held_work_dir().open(os2::to_linux(work_dir_path()));
}

const os2::held_work_dir& work_dir_handle() { return the_held_work_dir(); }
