#include "tmpdir_guard.h"

#include "boards_on_file.h"
#include "tree/dir_nesting.h"
#include "tree/dir_writers.h"
#include "tree/dirs_above.h"
#include "engine_state.h"
#include "os2base/drives.h"
#include "path_names.h"
#include "profile_paths.h"
#include "work_dir.h"
#include "znd_ad.h"

namespace {

// The directory part of a file's DOS path; "." for a bare name.
std::string directory_of(const std::string& file_path) {
  const std::string_view dir = directory_part(file_path);
  return dir.empty() ? "." : std::string(dir);
}

// Every directory of the BBS the purge must not reach, in DOS form: also
// where broken archives are kept, the run log, and the run lock.
std::vector<std::string> bbs_directories(const engine_state& state) {
  const engine_settings& s = state.settings;
  std::vector<std::string> dirs{state.instdir, directory_of(s.sysfile_path), s.BAD_DEST,
                                directory_of(s.VIRLOG)};
  // Where the run lock and the record of temporaries lie.
  const std::string tmp = os2::tmp_dos_dir();
  if (!tmp.empty()) dirs.push_back(tmp);
  for (const board_entry& board : boards_on_file(s)) {
    if (!board.path.empty()) dirs.push_back(board.path);
    if (!board.listpath.empty()) dirs.push_back(directory_of(board.listpath));
  }
  for (const std::string* file : {&s.FULLLIST, &s.NEWLIST, &s.SPECLIST, &s.BOARDLIST, &s.TOPDOWN,
                                   &s.FULLPACKED, &s.NEWPACKED, &s.SPECPACKED, &s.FULLBACK,
                                   &s.NEWBACK, &s.SPECBACK}) {
    if (!file->empty()) dirs.push_back(directory_of(*file));
  }
  return dirs;
}

}  // namespace

std::string first_dir_held(const std::string& linux_tmpdir, const std::vector<std::string>& dos_dirs) {
  std::vector<std::string> linux_dirs;
  linux_dirs.reserve(dos_dirs.size());
  for (const std::string& dir : dos_dirs) linux_dirs.push_back(os2::to_linux(dir));
  const std::size_t held = os2::first_held(linux_tmpdir, linux_dirs);
  return held == os2::no_dir_held ? "" : dos_dirs[held];
}

namespace {

std::string work_directory(const engine_settings& s) {
  return os2::to_linux(std::string(1, s.tmp_drive) + ":" + s.TMPDIR);
}

[[noreturn]] void refuse_held(const std::string& configured, const std::string& held) {
  // "" as a Linux path is the current directory.
  const std::string shown = held == "." ? os2::to_dos("") : held;
  bbstmp_msg(configured.c_str(), without_trailing_backslash(shown).c_str());
  terminate_run(5);
}

}  // namespace

void guard_tmpdir(const engine_state& state) {
  const std::string& configured = state.settings.TMPDIR_given;
  const std::string work = work_directory(state.settings);
  switch (os2::who_else_may_write(work)) {
    case os2::other_writers::every_user:
      sharedtmp_msg(configured.c_str());
      terminate_run(5);
    case os2::other_writers::other_users:
      othertmp_msg(configured.c_str());
      terminate_run(5);
    case os2::other_writers::none:
      break;
  }
  // Whoever may rename it away may put a directory of their own, and links
  // in it, where the unpackers write as root.
  const std::string above = os2::first_dir_above_others_may_change(work);
  if (!above.empty()) {
    opentmp_msg(configured.c_str(), "TMPDIR", without_trailing_backslash(os2::to_dos(above)).c_str());
    terminate_run(5);
  }
  const std::string held = first_dir_held(work, bbs_directories(state));
  if (!held.empty()) refuse_held(configured, held);
  // From here on the run works in the directory it checked, whatever
  // becomes of its name.
  if (!hold_work_dir()) {
    notmp_msg(configured.c_str());
    terminate_run(5);
  }
}

void guard_tmpdir_extra_dirs(const engine_state& state) {
  const std::string held = first_dir_held(work_directory(state.settings), state.extra_dirs);
  if (!held.empty()) refuse_held(state.settings.TMPDIR_given, held);
}
