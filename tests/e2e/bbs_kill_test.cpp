// Runs over a small BBS with every list and packing, killed together with
// the programs they started at random moments, as a service stop or a
// power cut does. After each kill every files.bbs, list and archive is the
// complete old or new one; the next complete run leaves nothing of the
// killed runs behind and ends in exactly the state of a run never killed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bbs_tree.h"

namespace {

namespace fs = std::filesystem;

constexpr long long start = 1700000000;
constexpr long long day = 86400;
constexpr std::uint32_t flag_a0 = 0x80000000u;
const char* const packed_lists[] = {"FULL", "NEW", "SPEC"};
const char* const text_lists[] = {"ALT.LST", "TOP.LST"};
const std::vector<std::string> options = {"-f", "-n", "7", "-S", "-t", "-A",
                                          "D:\\lists\\ALT.LST"};

// What is stored for a file that is not there, and for an archive that
// does not unpack to its one list.
const std::string none = "<none>";
const std::string broken = "<broken>";

std::string archive_list(const std::string& archive, const std::string& member) {
  if (!fs::exists(archive)) return none;
  const zt::run_output names = zt::run_program({"/usr/bin/unzip", "-Z1", archive});
  const zt::run_output list = zt::run_program({"/usr/bin/unzip", "-p", archive, member});
  if (names.exit_code != 0 || names.out != member + "\n" || list.exit_code != 0) return broken;
  return list.out;
}

std::string bytes_or_none(const std::string& path) {
  bool ok = false;
  const std::string bytes = zt::read_bytes(path, &ok);
  return ok ? bytes : none;
}

// Four areas: two listed, one special, one left out of the lists; entries
// with continuation lines, a missing file, uploads to adopt. The lists of
// an earlier run stand packed, with an older backup of the full list.
std::vector<std::string> build_bbs(zt::bbs_tree& tree) {
  tree.settings.number("VERBOSE", 1);
  tree.settings.number("MULTILINE", 1);
  tree.settings.number("KILLDUPES", 1);
  tree.settings.mask("SPECFLAG", flag_a0);
  std::vector<std::string> dirs;
  for (int a = 0; a < 4; ++a) {
    const std::string dir = tree.add_area(
        "Area " + std::to_string(a), static_cast<std::int16_t>(a + 1), "AREA" + std::to_string(a),
        a == 3 ? zt::level_sysop : zt::level_normal, a == 2 ? flag_a0 : 0);
    std::string list;
    for (int e = 0; e < 12; ++e) {
      const std::string name = "F" + std::to_string(10 + e) + ".ZIP";
      list += name + " [" + std::to_string(e * 7 % 30) + "] File " + std::to_string(e) +
              " of area " + std::to_string(a) + "\r\n +more about it\r\n";
      tree.add_file(dir, name, std::string(e * 100 + a + 1, 'z'), start - e * day);
    }
    list += "GONE.ZIP [3] not there any more\r\n";
    for (int u = 0; u < 3; ++u) tree.add_file(dir, "up" + std::to_string(u) + ".txt", "u", start);
    zt::write_bytes(dir + "/files.bbs", list);
    dirs.push_back(dir);
  }
  for (const char* list : packed_lists) {
    const std::string text = tree / ("old/" + std::string(list) + ".LST");
    zt::write_bytes(text, "old " + std::string(list) + " list\r\n");
    zt::run_program({"/usr/bin/zip", "-j", "-q", tree / ("lists/" + std::string(list) + ".ZIP"),
                     text});
  }
  fs::remove_all(tree / "old");
  zt::write_bytes(tree / "lists/back/FULL.ZIP", "an older backup");
  zt::write_bytes(tree / "lists/ALT.LST", "old alternative list\r\n");
  zt::write_bytes(tree / "lists/TOP.LST", "old statistic\r\n");
  return dirs;
}

struct bbs_state {
  std::vector<std::string> files_bbs, backups;  // per area
  std::map<std::string, std::string> lists;      // archive -> its list; text lists
  std::map<std::string, std::string> unpacked;   // text list left beside its archive
  std::map<std::string, std::string> list_backups;
  std::string profile;
  std::set<std::string> paths;                   // every file and folder in the tree
};

bbs_state state_of(const zt::bbs_tree& tree, const std::vector<std::string>& dirs) {
  bbs_state s;
  for (const std::string& dir : dirs) {
    s.files_bbs.push_back(bytes_or_none(dir + "/files.bbs"));
    s.backups.push_back(bytes_or_none(dir + "/files.bak"));
  }
  for (const std::string list : packed_lists) {
    s.lists[list + ".ZIP"] = archive_list(tree / ("lists/" + list + ".ZIP"), list + ".LST");
    s.unpacked[list + ".LST"] = bytes_or_none(tree / ("lists/" + list + ".LST"));
    s.list_backups[list + ".ZIP"] = bytes_or_none(tree / ("lists/back/" + list + ".ZIP"));
  }
  for (const char* list : text_lists) s.lists[list] = bytes_or_none(tree / ("lists/" + std::string(list)));
  s.profile = zt::read_bytes(tree.ini_path());
  for (const auto& entry : fs::recursive_directory_iterator(tree.root())) {
    s.paths.insert(fs::relative(entry.path(), tree.root()).string());
  }
  return s;
}

std::set<std::string> only_in(const std::set<std::string>& these,
                              const std::set<std::string>& not_those) {
  std::set<std::string> result;
  for (const std::string& path : these) {
    if (!not_those.count(path)) result.insert(path);
  }
  return result;
}

bool one_of(const std::string& value, const std::string& a, const std::string& b) {
  return value == a || value == b;
}

// What may stand after a kill: for every file the old or the new content.
void expect_old_or_new(const bbs_state& now, const bbs_state& old, const bbs_state& fresh,
                       const std::string& tree_root) {
  for (std::size_t a = 0; a < now.files_bbs.size(); ++a) {
    EXPECT_TRUE(one_of(now.files_bbs[a], old.files_bbs[a], fresh.files_bbs[a])) << "area " << a;
    EXPECT_TRUE(now.backups[a] == none || one_of(now.backups[a], old.files_bbs[a], fresh.files_bbs[a]))
        << "backup of area " << a;
  }
  for (const auto& [name, list] : now.lists) {
    EXPECT_TRUE(one_of(list, old.lists.at(name), fresh.lists.at(name))) << name << ": " << list;
  }
  // A list is packed only once it is complete.
  for (const auto& [name, text] : now.unpacked) {
    const std::string archive = name.substr(0, name.find('.')) + ".ZIP";
    EXPECT_TRUE(text == none || text == fresh.lists.at(archive)) << name;
  }
  // A backup is a finished archive, of the old or of the new list.
  for (const auto& [name, backup] : now.list_backups) {
    if (backup == old.list_backups.at(name)) continue;
    const std::string list = name.substr(0, name.find('.')) + ".LST";
    const std::string inside = archive_list(tree_root + "/lists/back/" + name, list);
    EXPECT_TRUE(one_of(inside, old.lists.at(name), fresh.lists.at(name))) << "backup " << name;
  }
}

TEST(BbsKill, NothingIsLostOrLeftBehindWhenRunsAreKilled) {
  zt::bbs_tree reference;
  const std::vector<std::string> reference_dirs = build_bbs(reference);
  ASSERT_TRUE(reference.write());
  const bbs_state old = state_of(reference, reference_dirs);
  const auto started = std::chrono::steady_clock::now();
  const zt::run_output complete = reference.run_zarno(options, reference.setup_at(start));
  const auto run_time = std::chrono::steady_clock::now() - started;
  ASSERT_EQ(complete.exit_code, 0) << complete.out << complete.err;
  const bbs_state fresh = state_of(reference, reference_dirs);
  for (const auto& [name, list] : fresh.lists) {
    ASSERT_NE(list, old.lists.at(name)) << name;
    ASSERT_NE(list, broken) << name;
  }

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Moments from the start of a run to a little past its usual end.
  std::uniform_int_distribution<long long> moment(
      0, std::chrono::duration_cast<std::chrono::microseconds>(run_time).count() * 6 / 5);

  for (int round = 0; round < 5; ++round) {
    zt::bbs_tree tree;
    const std::vector<std::string> dirs = build_bbs(tree);
    ASSERT_TRUE(tree.write());
    zt::run_setup own_group = tree.setup_at(start);
    own_group.own_process_group = true;
    for (int kill = 0; kill < 4; ++kill) {
      const long long after = moment(random);
      SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(after) +
                   " us");
      zt::running_program run;
      std::vector<std::string> argv{tree.zarno_path()};
      argv.insert(argv.end(), options.begin(), options.end());
      ASSERT_TRUE(run.start(argv, own_group));
      std::this_thread::sleep_for(std::chrono::microseconds(after));
      run.kill_group();
      expect_old_or_new(state_of(tree, dirs), old, fresh, tree.root());
    }
    const zt::run_output again = tree.run_zarno(options, tree.setup_at(start));
    ASSERT_EQ(again.exit_code, 0) << again.out << again.err;
    const bbs_state now = state_of(tree, dirs);
    EXPECT_EQ(now.files_bbs, fresh.files_bbs);
    EXPECT_EQ(now.lists, fresh.lists);
    EXPECT_EQ(now.unpacked, fresh.unpacked);
    EXPECT_EQ(now.profile, fresh.profile);
    EXPECT_EQ(only_in(now.paths, fresh.paths), std::set<std::string>{}) << "left behind";
    EXPECT_EQ(only_in(fresh.paths, now.paths), std::set<std::string>{}) << "missing";
    expect_old_or_new(now, old, fresh, tree.root());
  }
}

}  // namespace
