// Whether two DOS paths lead to one file, made yet or not.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tree/same_place.h"
#include "test_support.h"

namespace {

using os2_test::scratch_dir;
using os2_test::write_raw;

// Builds real files, directories and links in a scratch directory and asks os2::same_place about
// pairs of paths into it. One test runs a table of pairs over a single layout; the other needs
// root, to give a link to another user.
class same_place : public scratch_dir {};

TEST_F(same_place, by_what_the_paths_reach) {
  write_raw(path("LISTS/FULL.LST"), "list");
  write_raw(path("AREA/files.bbs"), "entries");
  std::filesystem::create_directory_symlink(path("LISTS"), path("VIA"));
  std::filesystem::create_symlink(path("AREA/files.bbs"), path("LISTS/LINK.LST"));
  // A hard link gives one file two directory entries, so no comparison of the path texts could
  // match this pair.
  ASSERT_EQ(link(path("LISTS/FULL.LST").c_str(), path("LISTS/HARD.LST").c_str()), 0);
  // Nothing here creates LISTS/new or either NEW.LST, so those rows must be settled without a file
  // to look at.
  const struct {
    const char* what;
    const char* a;
    const char* b;
    bool same;
  } rows[] = {
      {"any letter case", "LISTS/FULL.LST", "lists/full.lst", true},
      {"through a linked directory", "LISTS/FULL.LST", "VIA/FULL.LST", true},
      {"another name of the file", "LISTS/FULL.LST", "LISTS/HARD.LST", true},
      {"a link of this process's own leads to its file", "LISTS/LINK.LST", "AREA/FILES.BBS", true},
      {"through ..", "LISTS/FULL.LST", "AREA/../LISTS/FULL.LST", true},
      {"same name elsewhere", "LISTS/FULL.LST", "AREA/FULL.LST", false},
      {"a directory through a link", "VIA", "LISTS", true},
      {"a file and its directory", "LISTS/FULL.LST", "LISTS", false},
      {"not made yet, in letter case alone apart", "LISTS/new/NEW.LST", "lists/NEW/new.lst", true},
      {"not made yet, through a linked directory", "VIA/NEW.LST", "LISTS/NEW.LST", true},
      {"not made yet, in other directories", "LISTS/NEW.LST", "AREA/NEW.LST", false},
      {"not made yet and made", "LISTS/NEW.LST", "LISTS/FULL.LST", false},
      {"not made yet, names taken back by text", "LISTS/new/../NEW.LST", "LISTS/NEW.LST", true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(os2::same_place(path(r.a), path(r.b)), r.same);
    // Asked both ways round, so that a missing path is tried on either side of an existing one.
    EXPECT_EQ(os2::same_place(path(r.b), path(r.a)), r.same);
  }
}

// A link another user planted toward what is not theirs reaches nothing:
// the run would replace it, never write through it.
TEST_F(same_place, a_link_the_link_rule_refuses_reaches_nothing) {
  const passwd* pw = getpwnam("nobody");
  if (geteuid() != 0 || pw == nullptr) GTEST_SKIP() << "needs root and the user nobody";
  write_raw(path("bbs/SYSFILE.DAT"), "root's");
  std::filesystem::create_directories(path("lists"));
  std::filesystem::create_symlink(path("bbs/SYSFILE.DAT"), path("lists/FULL.LST"));
  // lchown changes the link itself; chown would follow it and give SYSFILE.DAT to nobody, leaving
  // the link root's own.
  ASSERT_EQ(lchown(path("lists/FULL.LST").c_str(), pw->pw_uid, pw->pw_gid), 0);
  EXPECT_FALSE(os2::same_place(path("lists/FULL.LST"), path("bbs/SYSFILE.DAT")));
  // Even one path given twice is not the same place when its link is refused, unlike a path merely
  // not made yet.
  EXPECT_FALSE(os2::same_place(path("lists/FULL.LST"), path("lists/FULL.LST")));
}

}  // namespace
