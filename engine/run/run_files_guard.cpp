#include "run_files_guard.h"

#include <string>
#include <vector>

#include "boards_on_file.h"
#include "console_util.h"
#include "engine_state.h"
#include "file_log.h"
#include "files_bbs_reader.h"
#include "os2base/drives.h"
#include "path_names.h"
#include "profile_paths.h"
#include "profilekeys/instdir.h"
#include "tree/same_place.h"
#include "znd_ad.h"

namespace {

// DOS path of a file of that name in the current directory.
std::string in_current_directory(std::string_view name) {
  // "" as a Linux path is the current directory.
  std::string dir = os2::to_dos("");
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  return dir + std::string(name);
}

struct named_file {
  std::string key;   // the setting that names it, or what it is
  std::string path;  // DOS path
  bool written;      // this run writes it
  os2::file_place place;
  bool backup = false;  // an area's backup: its place is looked up when needed
};

// An area's backup is looked for in any spelling, which takes a pass over
// the area's directory while the file is not there yet (the first night).
// Only a written file that lies in that directory, or has other names, may
// be it: the others are told apart without the pass.
void place_backups(std::vector<named_file>& files) {
  std::vector<os2::file_home> written_homes;
  for (const named_file& file : files) {
    if (file.written) written_homes.push_back(os2::home_of(file.path));
  }
  for (named_file& file : files) {
    if (!file.backup) continue;
    const os2::file_place dir = os2::place_of(directory_part(file.path));
    for (const os2::file_home& home : written_homes) {
      if (home.other_names || os2::same_place(home.dir, dir)) {
        file.place = os2::place_of(file.path);
        break;
      }
    }
  }
}

std::vector<named_file> run_files(const engine_state& state) {
  const engine_settings& s = state.settings;
  const run_options& o = state.options;
  std::vector<named_file> files;
  const auto add = [&](const std::string& key, const std::string& path, bool written) {
    if (!path.empty()) files.push_back({key, path, written, os2::place_of(path)});
  };
  const auto add_backup = [&](const std::string& path) {
    if (!path.empty()) files.push_back({"files.bbs", path, false, {}, true});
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
    add("files.bbs", files_bbs, false);
    // Spelled as the area's work names it: the file that is written, and
    // after the first run found by its exact name, without a pass over
    // the area's directory for other spellings.
    add_backup(backup_path_for(files_bbs));
  }
  for (const std::string& dir : state.extra_dirs) {
    const std::string directory = dir.size() == 2 && dir[1] == ':' ? dir : dir + "\\";
    add("files.bbs", directory + "files.bbs", false);
    add_backup(backup_path_for(directory + "files.bbs"));
  }
  place_backups(files);
  return files;
}

}  // namespace

void guard_bad_dest(const engine_state& state) {
  const engine_settings& s = state.settings;
  // Where BAD_DEST leads is looked up once, not again for every area.
  const os2::file_place bad_dest = os2::place_of(s.BAD_DEST);
  for (const board_entry& board : boards_on_file(s)) {
    if (!board.path.empty() && os2::same_place(bad_dest, os2::place_of(board.path))) {
      badarea_msg(s.BAD_DEST.c_str(), without_trailing_backslash(board.path).c_str());
      terminate_run(5);
    }
  }
}

void guard_run_files(const engine_state& state) {
  const engine_settings& s = state.settings;
  for (const std::string& dir : state.extra_dirs) {
    if (os2::same_place(s.BAD_DEST, dir)) {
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
      if (os2::same_place(files[i].place, files[j].place)) {
        samefile_msg(files[i].path.c_str(), files[i].key.c_str(), files[j].path.c_str());
        terminate_run(5);
      }
    }
  }
}
