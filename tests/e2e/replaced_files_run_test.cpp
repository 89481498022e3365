// Runs of the real engine as root over files the BBS owns or shares: every
// file the engine replaces keeps its owner, group and mode; a files.bbs that
// is a symbolic link stays one and its target gets the new list; a files.bbs
// with two names is new under both.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bbs_tree.h"
#include "expected_files_bbs.h"

namespace fs = std::filesystem;

namespace {

const std::string old_list = "A.ZIP [4] Old text\r\n";

// Follows symbolic links, so a link yields the data of its target. If stat fails, the result is
// not reported; the struct starts zeroed.
struct stat stat_of(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st;
}

// A set, because a directory is listed in no fixed order. Subdirectories are named but not
// entered.
std::set<std::string> names_in(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename());
  return names;
}

// A tree with one area holding a listed and a new file.
struct area_tree {
  zt::bbs_tree tree;
  // Must stay below `tree`: members are initialised in the order they are declared, and this one
  // calls into the tree.
  std::string up = tree.add_area("Uploads", 1, "UP");

  area_tree() {
    tree.add_file(up, "a.zip", "1234");
    tree.add_file(up, "new.txt", "ab");
  }
  static std::string expected_list() {
    // Two files of 4 and 2 bytes make the 6 in the header. The listed file keeps its text while
    // its [4] becomes [004]; the new one starts at [000].
    return zt::expected_area_header("Uploads", 1, 2, 6) +
           "A.ZIP [004] Old text\r\nNEW.TXT [000] No description\r\n";
  }
};

TEST(ReplacedFilesRun, EveryReplacedFileKeepsOwnerGroupAndMode) {
  const passwd* bbs_user = getpwnam("nobody");
  const group* bbs_group = getgrnam("nogroup");
  // Only root can give files to another user, so the test is skipped elsewhere instead of failing.
  if (geteuid() != 0 || bbs_user == nullptr || bbs_group == nullptr) {
    GTEST_SKIP() << "needs root and nobody:nogroup";
  }
  struct row {
    const char* what;
    std::string relative;  // below the tree's root
    std::vector<std::string> args;
  } rows[] = {
      {"files.bbs", "files/UP/files.bbs", {}},
      {"its backup", "files/UP/files.bak", {}},
      {"settings profile", "zarno/ZARNO.INI", {}},
      {"statistic", "lists/TOP.LST", {"-t"}},
      {"alternative list", "lists/ALT.LST", {"-A", "D:\\lists\\ALT.LST"}},
      {"backup of a list archive", "lists/back/FULL.ZIP", {"-f"}},
      {"board list", "lists/BOARDS.LST", {"-l"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    area_tree t;
    t.tree.settings.erase("LASTRUN");  // so that the run writes it
    ASSERT_TRUE(t.tree.write());
    ASSERT_TRUE(zt::write_bytes(t.up + "/files.bbs", old_list));
    // A whole archive, which alone becomes the backup.
    ASSERT_TRUE(zt::write_bytes(t.tree / "last/FULL.LST", "previous list"));
    zt::run_program({"/usr/bin/zip", "-j", "-q", t.tree / "lists/FULL.ZIP", t.tree / "last/FULL.LST"});
    fs::remove_all(t.tree / "last");
    const std::string path = t.tree / r.relative;
    // A file the run would otherwise make anew gets old contents first, so that there is something
    // to replace and an owner and mode to keep.
    if (!zt::file_exists(path)) {
      ASSERT_TRUE(zt::write_bytes(path, "old\r\n"));
    }
    const std::string before = zt::read_bytes(path);
    ASSERT_EQ(chown(path.c_str(), bbs_user->pw_uid, bbs_group->gr_gid), 0);
    // Owner, group and mode are set last, right before the run, so that none of the preparation
    // can alter them.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);

    const zt::run_output result = t.tree.run_zarno(r.args);
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
    // A file the run never touched would keep its owner and mode too, and prove nothing.
    EXPECT_NE(zt::read_bytes(path), before) << "not replaced";
    const struct stat st = stat_of(path);
    EXPECT_EQ(st.st_uid, bbs_user->pw_uid);
    EXPECT_EQ(st.st_gid, bbs_group->gr_gid);
    // The mask drops the bits for the file type and leaves the permissions with the setuid, setgid
    // and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
  }
}

TEST(ReplacedFilesRun, AFilesBbsSharedByLinksIsUpdatedWhereItLies) {
  struct row {
    const char* what;
    std::function<int(const std::string& shared, const std::string& files_bbs)> make;
    bool stays_symlink;
  } rows[] = {
      {"symbolic link",
       [](const std::string&, const std::string& files_bbs) {
         // A relative target counts from the directory of the link, files/UP, so two steps up lead
         // to the tree's root.
         return symlink("../../shared/uploads.bbs", files_bbs.c_str());
       },
       true},
      {"second hard link",
       [](const std::string& shared, const std::string& files_bbs) {
         return link(shared.c_str(), files_bbs.c_str());
       },
       false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    area_tree t;
    const std::string shared = t.tree / "shared/uploads.bbs";
    const std::string files_bbs = t.up + "/files.bbs";
    // Must exist before `make` runs, since a hard link can only be made to an existing file.
    ASSERT_TRUE(zt::write_bytes(shared, old_list));
    // Taken before the run, to tell a file rewritten in place from a new one under the same name.
    const ino_t inode = stat_of(shared).st_ino;
    ASSERT_EQ(r.make(shared, files_bbs), 0);
    ASSERT_TRUE(t.tree.write());

    const zt::run_output result = t.tree.run_zarno({});
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
    EXPECT_EQ(zt::read_bytes(shared), area_tree::expected_list());
    EXPECT_EQ(zt::read_bytes(files_bbs), area_tree::expected_list());
    EXPECT_EQ(fs::is_symlink(files_bbs), r.stays_symlink);
    if (!r.stays_symlink) {
      // Renaming a new file over files.bbs would part the two names and leave the old list under
      // the other one, so the engine has to write into the shared file itself.
      EXPECT_EQ(stat_of(shared).st_ino, inode) << "the file both names share";
    }
    EXPECT_EQ(zt::read_bytes(t.up + "/files.bak"), old_list);
    // Neither a temporary file nor a backup may be left beside the link's target; the backup
    // belongs in the area.
    EXPECT_EQ(names_in(t.tree / "shared"), (std::set<std::string>{"uploads.bbs"}));
    EXPECT_EQ(names_in(t.up),
              (std::set<std::string>{"a.zip", "new.txt", "files.bbs", "files.bak"}));
  }
}

}  // namespace
