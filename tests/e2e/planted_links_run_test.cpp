// Runs of the real engine as root over a tree the BBS's user owns, who has
// put symbolic links wherever the engine reads, writes or deletes: to a file
// of root's, to one of another user's, and to nothing. None of them is
// followed: every file outside the tree stays as it was, none is made there
// and nothing of root's turns up in the tree. The sysop's own links, and
// links to what their owner owns, are still written through.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "bbs_tree.h"
#include "tree_owners.h"

namespace fs = std::filesystem;

namespace {

const std::string marker = "root's secret";
const std::string plain_jpeg =
    std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20) +
    std::string("\xFF\xC0\x00\x11\x08\x01\xE0\x02\x80\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01",
                19) +
    std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00\x00\xFF\xD9", 17);

// All of the tree but its top, the work directory and TMP, which a run as
// root only takes when no other user can put anything in their place.
void give_tree_but_work_dir_to(const std::string& root, uid_t uid, gid_t gid) {
  ASSERT_TRUE(zt::give_tree_to(root, uid, gid));
  ASSERT_TRUE(zt::keep_engine_dirs_private(root));
}

// Everything below `dir`, links not followed: kind, owner, mode, time and
// bytes of each name.
using tree_state = std::map<std::string, std::tuple<int, uid_t, mode_t, long long, std::string>>;
tree_state state_of(const std::string& dir) {
  tree_state state;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    struct stat st {};
    lstat(entry.path().c_str(), &st);
    const std::string bytes = S_ISREG(st.st_mode) ? zt::read_bytes(entry.path()) : "";
    state[entry.path()] = {static_cast<int>(st.st_mode & S_IFMT), st.st_uid, st.st_mode & 07777,
                           static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 +
                               st.st_mtim.tv_nsec,
                           bytes};
  }
  return state;
}

// The names whose entries differ between two states.
std::vector<std::string> changed(const tree_state& before, const tree_state& after) {
  std::vector<std::string> names;
  for (const auto& [name, entry] : after) {
    const auto was = before.find(name);
    if (was == before.end() || was->second != entry) names.push_back(name);
  }
  for (const auto& [name, entry] : before) {
    if (after.find(name) == after.end()) names.push_back(name);
  }
  return names;
}

// The regular files below `dir` whose bytes hold `text`.
std::vector<std::string> files_holding(const std::string& dir, const std::string& text) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_symlink() || !entry.is_regular_file()) continue;
    if (zt::read_bytes(entry.path()).find(text) != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

// A zip archive, stored, whose FILE_ID.DIZ is `description`.
std::string zip_with_description(const std::string& scratch, const std::string& description) {
  zt::make_dirs(scratch);
  zt::write_bytes(scratch + "/FILE_ID.DIZ", description + "\r\n");
  const std::string archive = scratch + "/made.zip";
  zt::run_program({"/usr/bin/zip", "-q", "-0", "-j", archive, scratch + "/FILE_ID.DIZ"});
  return zt::read_bytes(archive);
}

// What lies outside the tree: a directory only root may enter, holding a
// file and a directory of root's and of another user's, and a directory
// where a link to nothing points.
struct outside_files {
  zt::temp_dir dir;
  std::string root_file = dir / "root_file";
  std::string other_file = dir / "other_file";
  std::string root_dir = dir / "root_dir";
  std::string other_dir = dir / "other_dir";
  std::string nothing = dir / "new/file";

  // Both files hold `bytes`.
  outside_files(const zt::tree_owners& who, const std::string& bytes) {
    chmod(dir.path().c_str(), 0700);
    zt::write_bytes(root_file, bytes);
    chmod(root_file.c_str(), 0600);
    zt::write_bytes(other_file, bytes);
    chown(other_file.c_str(), who.daemon, who.daemon);
    chmod(other_file.c_str(), 0600);
    zt::make_dirs(root_dir);
    zt::write_bytes(root_dir + "/inside.txt", marker + "\r\n");
    zt::make_dirs(other_dir);
    zt::write_bytes(other_dir + "/inside.txt", marker + "\r\n");
    chown(other_dir.c_str(), who.daemon, who.daemon);
    zt::make_dirs(dir / "new");
  }
};

enum class target { root_owned, other_users, nothing };

// A tree with one area of a good archive, a broken upload and a listed
// picture, an extra directory; archives are tested and new files adopted
// with their descriptions.
struct owned_tree {
  zt::bbs_tree tree;
  std::string area = tree.add_area("Games", 1, "GAMES");

  owned_tree() {
    tree.settings.number("ARCTEST", 1);
    tree.settings.number("ADOPTID", 1);
    tree.add_file(area, "good.zip", zip_with_description(tree / "scratch", "A good game"));
    fs::remove_all(tree / "scratch");
    tree.add_file(area, "evil.zip", "* * * * * root touch /tmp/OWNED\n");
    tree.add_file(area, "photo.jpg", plain_jpeg);
    zt::write_bytes(area + "/files.bbs",
                    "GOOD.ZIP [0] A good game\r\nPHOTO.JPG [0] Sunset\r\n");
    zt::make_dirs(tree / "extra");
    tree.add_file(tree / "extra", "tool.exe", "12");
    zt::make_dirs(tree / "lists/back");
  }
};

struct planted_link {
  const char* place;  // below the tree's root
  std::vector<std::string> args;
  bool directory = false;  // the link stands for a directory
  // What the files it points to hold.
  enum { archive, picture, text } content = archive;
  // A link where the run writes a list, or its virus log, ends the run; an
  // area directory that is one is not found.
  int exit_code = 0;
};

const planted_link planted_links[] = {
    {"files/GAMES/files.bbs", {}},
    {"files/GAMES/files.bak", {}},
    {"bad/EVIL.ZIP", {}},
    {"lists/FULL.LST", {"-f"}, false, planted_link::archive, 5},
    {"lists/FULL.ZIP", {"-f"}, false, planted_link::archive, 5},
    {"lists/NEW.LST", {"-n", "7"}, false, planted_link::archive, 5},
    {"lists/NEW.ZIP", {"-n", "7"}, false, planted_link::archive, 5},
    {"lists/SPEC.LST", {"-S"}, false, planted_link::archive, 5},
    {"lists/SPEC.ZIP", {"-S"}, false, planted_link::archive, 5},
    {"lists/TOP.LST", {"-t"}, false, planted_link::archive, 5},
    {"lists/BOARDS.LST", {"-l"}, false, planted_link::archive, 5},
    {"virus.log", {}, false, planted_link::archive, 5},
    {"logfile.znd", {"-L"}},
    {"extra/files.bbs", {"-P", "D:\\extra"}},
    {"files/GAMES/photo.jpg", {"-C"}, false, planted_link::picture},
    {"files/GAMES/SECRET.ZIP", {}},
    {"files/GAMES/SHADOW.ZIP", {}, false, planted_link::text},
    {"files/GAMES", {}, true, planted_link::archive, 5},
    {"lists", {"-f", "-t", "-l"}, true, planted_link::archive, 5},
};

class PlantedLinksRun : public testing::TestWithParam<planted_link> {};

TEST_P(PlantedLinksRun, NoLinkOfTheTreesOwnerReachesAnythingOutside) {
  zt::tree_owners who;
  if (const std::string why = zt::find_tree_owners(who); !why.empty()) GTEST_SKIP() << why;
  const planted_link& r = GetParam();
  for (const target kind : {target::root_owned, target::other_users, target::nothing}) {
    SCOPED_TRACE(std::string(r.place) + " to " +
                 (kind == target::root_owned    ? "root's"
                  : kind == target::other_users ? "another user's"
                                                : "nothing"));
    owned_tree t;
    const std::string archive = zip_with_description(t.tree / "scratch", marker);
    fs::remove_all(t.tree / "scratch");
    outside_files outside(who, r.content == planted_link::picture ? plain_jpeg
                               : r.content == planted_link::text  ? marker + "\r\n"
                                                                  : archive);
    ASSERT_TRUE(t.tree.write());
    give_tree_but_work_dir_to(t.tree.root(), who.nobody, who.nogroup);

    const std::string place = t.tree / r.place;
    fs::remove_all(place);
    const std::string pointed = kind == target::nothing     ? outside.nothing
                                : kind == target::root_owned ? (r.directory ? outside.root_dir
                                                                            : outside.root_file)
                                : (r.directory ? outside.other_dir : outside.other_file);
    ASSERT_EQ(symlink(pointed.c_str(), place.c_str()), 0);
    ASSERT_EQ(lchown(place.c_str(), who.nobody, who.nogroup), 0);
    const tree_state before = state_of(outside.dir.path());

    const zt::run_output run = t.tree.run_zarno(r.args);
    EXPECT_EQ(run.exit_code, r.exit_code) << run.out << run.err;
    EXPECT_EQ(changed(before, state_of(outside.dir.path())), std::vector<std::string>{})
        << run.out << run.err;
    EXPECT_EQ(files_holding(t.tree.root(), marker), std::vector<std::string>{})
        << run.out << run.err;
    EXPECT_TRUE(fs::is_symlink(place));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, PlantedLinksRun, testing::ValuesIn(planted_links),
                         [](const testing::TestParamInfo<planted_link>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.place)) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

TEST(SysopsLinksRun, TheSysopsLinksAndLinksToWhatTheirOwnerOwnsAreWrittenThrough) {
  zt::tree_owners who;
  if (const std::string why = zt::find_tree_owners(who); !why.empty()) GTEST_SKIP() << why;
  struct row {
    const char* who_made_it;
    bool by_root;
  } rows[] = {{"root", true}, {"the owner of its target", false}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.who_made_it);
    owned_tree t;
    // Outside the tree, where the BBS's user, whose rights the run works
    // the area with, may reach its own file.
    zt::temp_dir shared_dir;
    ASSERT_EQ(chmod(shared_dir.path().c_str(), 0755), 0);
    const std::string shared = shared_dir / "games.bbs";
    const std::string old_list = "GOOD.ZIP [0] A good game\r\n";
    ASSERT_TRUE(zt::write_bytes(shared, old_list));
    ASSERT_TRUE(t.tree.write());
    give_tree_but_work_dir_to(t.tree.root(), who.nobody, who.nogroup);
    ASSERT_EQ(chown(shared.c_str(), who.nobody, who.nogroup), 0);
    const std::string files_bbs = t.area + "/files.bbs";
    fs::remove(files_bbs);
    ASSERT_EQ(symlink(shared.c_str(), files_bbs.c_str()), 0);
    if (!r.by_root) {
      ASSERT_EQ(lchown(files_bbs.c_str(), who.nobody, who.nogroup), 0);
    }

    const zt::run_output run = t.tree.run_zarno({});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_TRUE(fs::is_symlink(files_bbs));
    const std::string list = zt::read_bytes(shared);
    EXPECT_NE(list, old_list);
    EXPECT_NE(list.find("A good game"), std::string::npos) << list;
    EXPECT_EQ(zt::read_bytes(t.area + "/files.bak"), old_list);
  }
}

}  // namespace
