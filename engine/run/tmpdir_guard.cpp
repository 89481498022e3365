#include "tmpdir_guard.h"

#include <cstdlib>
#include <filesystem>

#include "boards_on_file.h"
#include "os2base/dir_writers.h"
#include "engine_state.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "path_names.h"
#include "profile_paths.h"
#include "znd_ad.h"

namespace fs = std::filesystem;

namespace {

// The directory part of a file's DOS path; "." for a bare name.
std::string directory_of(const std::string& file_path) {
  const std::string dir = file_path.substr(0, file_name_start(file_path));
  return dir.empty() ? "." : dir;
}

bool is_or_holds(const fs::path& tmpdir, const std::string& dos_dir) {
  const std::string linux_dir = os2::to_linux(dos_dir);
  if (linux_dir.empty()) return false;
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(linux_dir, ec);
  if (ec) return false;
  for (fs::path at = real;; at = at.parent_path()) {
    if (fs::equivalent(at, tmpdir, ec)) return true;
    if (at == at.parent_path()) return false;
  }
}

// Every directory of the BBS the purge must not reach, in DOS form: also
// where broken archives are kept, the run log, and the run lock.
std::vector<std::string> bbs_directories(const engine_state& state) {
  const engine_settings& s = state.settings;
  std::vector<std::string> dirs{state.instdir, directory_of(s.sysfile_path), s.BAD_DEST,
                                directory_of(s.VIRLOG)};
  const std::string tmp = tmp_directory();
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

std::string tmp_directory() {
  const char* tmp = std::getenv("TMP");
  if (tmp == nullptr || *tmp == '\0') return "";
  const std::string given(tmp);
  return given.size() > 1 && given[1] == ':' ? given : os2::to_dos(given);
}

std::string first_dir_held(const std::string& linux_tmpdir, const std::vector<std::string>& dos_dirs) {
  std::error_code ec;
  const fs::path tmpdir = fs::canonical(linux_tmpdir, ec);
  if (ec) return "";
  for (const std::string& dir : dos_dirs) {
    if (is_or_holds(tmpdir, dir)) return dir;
  }
  return "";
}

bool is_writable_by_all(const std::string& linux_dir) {
  std::error_code ec;
  const fs::perms perms = fs::status(linux_dir, ec).permissions();
  if (ec) return false;
  return (perms & fs::perms::others_write) != fs::perms::none;
}

namespace {

std::string work_directory(const engine_settings& s) {
  return os2::to_linux(std::string(1, s.tmp_drive) + ":" + s.TMPDIR);
}

[[noreturn]] void refuse_held(const std::string& configured, const std::string& held) {
  const std::string shown = held == "." ? os2::to_dos(fs::current_path().string()) : held;
  bbstmp_msg(configured.c_str(), without_trailing_backslash(shown).c_str());
  terminate_run(5);
}

}  // namespace

void guard_tmpdir(const engine_state& state) {
  const std::string& configured = state.settings.TMPDIR_given;
  const std::string work = work_directory(state.settings);
  if (is_writable_by_all(work)) {
    sharedtmp_msg(configured.c_str());
    terminate_run(5);
  }
  if (os2::others_may_write(work)) {
    othertmp_msg(configured.c_str());
    terminate_run(5);
  }
  const std::string held = first_dir_held(work, bbs_directories(state));
  if (!held.empty()) refuse_held(configured, held);
}

void guard_tmpdir_extra_dirs(const engine_state& state) {
  const std::string held = first_dir_held(work_directory(state.settings), state.extra_dirs);
  if (!held.empty()) refuse_held(state.settings.TMPDIR_given, held);
}
