#include "run_holds.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "os2base/drives.h"
#include "path_names.h"
#include "work_dir.h"

namespace {

// A directory's path as the holds tell them apart: upper-cased, without a
// closing separator.
std::string key_of(const std::string& dir) {
  std::string key = dir;
  while (key.size() > 1 && (key.back() == '\\' || key.back() == '/')) key.pop_back();
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return key;
}

}  // namespace

void hold_run_directories(engine_state& state) {
  const engine_settings& s = state.settings;
  std::vector<std::string> dirs{s.BAD_DEST, work_dir_path()};
  for (const std::string* file : {&s.FULLLIST, &s.NEWLIST, &s.SPECLIST, &s.BOARDLIST, &s.TOPDOWN,
                                   &s.FULLPACKED, &s.NEWPACKED, &s.SPECPACKED, &s.FULLBACK,
                                   &s.NEWBACK, &s.SPECBACK}) {
    if (!file->empty()) dirs.emplace_back(directory_part(*file));
  }
  const std::string tmp = os2::tmp_dos_dir();
  dirs.push_back(tmp);
  state.held_dirs.clear();
  std::vector<std::string> taken;
  // The run's own places: whoever's area it works, it works in these as
  // itself (tree/fs_identity.h).
  const std::vector<std::string> own{key_of(work_dir_path()), key_of(tmp)};
  for (const std::string& dir : dirs) {
    // The lists and their archives mostly share one directory: one hold.
    const std::string key = key_of(dir);
    if (dir.empty() || std::find(taken.begin(), taken.end(), key) != taken.end()) continue;
    taken.push_back(key);
    auto held = std::make_shared<os2::held_directory>();
    if (!held->hold(dir)) continue;
    if (std::find(own.begin(), own.end(), key) != own.end()) held->work_as_the_run_itself();
    state.held_dirs.push_back(std::move(held));
  }
}
