#include "run_files_guard.h"

#include <filesystem>
#include <string>
#include <vector>

#include "boards_on_file.h"
#include "console_util.h"
#include "engine_state.h"
#include "file_log.h"
#include "os2base/drives.h"
#include "path_names.h"
#include "profile_paths.h"
#include "profilekeys/instdir.h"
#include "znd_ad.h"

namespace fs = std::filesystem;

namespace {

bool same_directory(const std::string& dos_a, const std::string& dos_b) {
  std::error_code ec;
  return fs::equivalent(os2::to_linux(dos_a), os2::to_linux(dos_b), ec);
}

// Where a file of this DOS path is (or would be) on Linux: its real
// directory and its name upper-cased, since a name that differs only in
// case reaches the same file once either exists.
struct file_place {
  fs::path directory;
  std::string upper_name;
  fs::path existing;  // the file's real path when it exists
};

file_place place_of(const std::string& dos_path) {
  file_place place;
  const std::string linux_path = os2::to_linux(dos_path);
  if (linux_path.empty()) return place;
  std::error_code ec;
  const fs::path path = fs::absolute(linux_path, ec);
  place.directory = fs::weakly_canonical(path.parent_path(), ec);
  upcase_copy(path.filename().string(), place.upper_name);
  if (fs::exists(path, ec)) place.existing = fs::canonical(path, ec);
  return place;
}

bool same_file(const file_place& a, const file_place& b) {
  if (a.upper_name.empty() || b.upper_name.empty()) return false;
  std::error_code ec;
  if (!a.existing.empty() && !b.existing.empty()) return fs::equivalent(a.existing, b.existing, ec);
  return a.directory == b.directory && a.upper_name == b.upper_name;
}

// DOS path of a file of that name in the current directory; the bare name
// when that directory cannot be told.
std::string in_current_directory(std::string_view name) {
  std::error_code ec;
  const fs::path current = fs::current_path(ec);
  if (ec) return std::string(name);
  std::string dir = os2::to_dos(current.string());
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir + std::string(name);
}

struct named_file {
  std::string key;   // the setting that names it, or what it is
  std::string path;  // DOS path
  bool written;      // this run writes it
  file_place place;
};

std::vector<named_file> run_files(const engine_state& state) {
  const engine_settings& s = state.settings;
  const run_options& o = state.options;
  std::vector<named_file> files;
  const auto add = [&](const std::string& key, const std::string& path, bool written) {
    if (!path.empty()) files.push_back({key, path, written, place_of(path)});
  };
  const bool lists = !o.boards_off;
  if (lists && o.full_list) {
    add("FULLLIST", s.FULLLIST, true);
    add("FULLPACKED", s.FULLPACKED, true);
    add("FULLBACK", s.FULLBACK, true);
  }
  if (lists && o.new_days != 0) {
    add("NEWLIST", s.NEWLIST, true);
    add("NEWPACKED", s.NEWPACKED, true);
    add("NEWBACK", s.NEWBACK, true);
  }
  if (lists && o.special_list) {
    add("SPECLIST", s.SPECLIST, true);
    add("SPECPACKED", s.SPECPACKED, true);
    add("SPECBACK", s.SPECBACK, true);
  }
  if (lists && o.top_list) add("TOPDOWN", s.TOPDOWN, true);
  if (lists && o.alt_list) add("-A", o.alt_list_name, true);
  if (o.file_log) add("-L", in_current_directory(file_log_name), true);
  if (o.board_list) add("BOARDLIST", s.BOARDLIST, true);
  add("VIRLOG", s.VIRLOG, true);
  add("SYSFILE.DAT", s.sysfile_path, false);
  add("ZARNO.INI", profile_keys::settings_profile_path(state.instdir), false);
  for (const board_entry& board : boards_on_file(s)) {
    const std::string files_bbs =
        board.listpath.empty() ? board.path + "files.bbs" : board.listpath;
    const std::string_view name = file_name_of(files_bbs);
    const std::string directory = files_bbs.substr(0, files_bbs.size() - name.size());
    std::string upper;
    upcase_copy(name, upper);
    add("files.bbs", files_bbs, false);
    add("files.bbs", directory + upper.substr(0, upper.find('.')) + ".BAK", false);
  }
  for (const std::string& dir : state.extra_dirs) {
    const std::string directory = dir.size() == 2 && dir[1] == ':' ? dir : dir + "\\";
    add("files.bbs", directory + "files.bbs", false);
    add("files.bbs", directory + "FILES.BAK", false);
  }
  return files;
}

}  // namespace

void guard_bad_dest(const engine_state& state) {
  const engine_settings& s = state.settings;
  for (const board_entry& board : boards_on_file(s)) {
    if (!board.path.empty() && same_directory(s.BAD_DEST, board.path)) {
      badarea_msg(s.BAD_DEST.c_str(), without_trailing_backslash(board.path).c_str());
      terminate_run(5);
    }
  }
}

void guard_run_files(const engine_state& state) {
  const engine_settings& s = state.settings;
  for (const std::string& dir : state.extra_dirs) {
    if (same_directory(s.BAD_DEST, dir)) {
      badarea_msg(s.BAD_DEST.c_str(), dir.c_str());
      terminate_run(5);
    }
  }
  // Only two of the BBS's own files may be one (an area's files.bbs may be
  // another's). A file the run writes, a list archive's backup included,
  // is none of the others: a backup that is another list or its archive
  // would be written over by it, and one that is its own list's archive is
  // no backup at all.
  const std::vector<named_file> files = run_files(state);
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!files[i].written) continue;
    for (std::size_t j = 0; j < files.size(); ++j) {
      if (i == j) continue;
      if (same_file(files[i].place, files[j].place)) {
        samefile_msg(files[i].path.c_str(), files[i].key.c_str(), files[j].path.c_str());
        terminate_run(5);
      }
    }
  }
}
