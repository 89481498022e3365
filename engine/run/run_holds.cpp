#include "run_holds.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "os2base/drives.h"
#include "path_names.h"
#include "work_dir.h"

void hold_run_directories(engine_state& state) {
  const engine_settings& s = state.settings;
  std::vector<std::string> dirs{s.BAD_DEST, work_dir_path()};
  for (const std::string* file : {&s.FULLLIST, &s.NEWLIST, &s.SPECLIST, &s.BOARDLIST, &s.TOPDOWN,
                                   &s.FULLPACKED, &s.NEWPACKED, &s.SPECPACKED, &s.FULLBACK,
                                   &s.NEWBACK, &s.SPECBACK}) {
    if (!file->empty()) dirs.emplace_back(directory_part(*file));
  }
  dirs.push_back(os2::tmp_dos_dir());
  state.held_dirs.clear();
  std::vector<std::string> taken;
  for (const std::string& dir : dirs) {
    // The lists and their archives mostly share one directory: one hold.
    std::string key = dir;
    while (key.size() > 1 && (key.back() == '\\' || key.back() == '/')) key.pop_back();
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (dir.empty() || std::find(taken.begin(), taken.end(), key) != taken.end()) continue;
    taken.push_back(key);
    auto held = std::make_shared<os2::held_directory>();
    if (held->hold(dir)) state.held_dirs.push_back(std::move(held));
  }
}
