// The rules every replacement of this layer keeps (write_file, text_writer's
// replace, copy_file's target): owner, group, mode, links, read-only files,
// and a whole file after a kill.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "../src/file_replacement.h"
#include "../src/in_place_copy.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/text_files.h"
#include "test_support.h"

namespace {

using os2_test::exists_raw;
using os2_test::in_child;
using os2_test::names_in;
using os2_test::read_raw;
using os2_test::write_raw;

// An account to act as. While found is false, uid and gid are still 0, which is root, so a test
// has to look at found before it uses them.
struct bbs_user {
  uid_t uid = 0;
  gid_t gid = 0;
  bool found = false;
};

// Looks up user and group separately and sets found once both exist. If either is missing, the
// untouched defaults go back.
bbs_user nobody() {
  bbs_user user;
  const passwd* pw = getpwnam("nobody");
  const group* gr = getgrnam("nogroup");
  if (pw == nullptr || gr == nullptr) return user;
  user.uid = pw->pw_uid;
  user.gid = gr->gr_gid;
  user.found = true;
  return user;
}

// Gives up root in a forked child, as the BBS's own programs run.
bool become(const bbs_user& user) {
  // The order matters: dropping the extra groups and changing the group both need root's rights,
  // which setuid gives up for good. With setuid first, the other two would fail.
  return setgroups(0, nullptr) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0;
}

// Follows links, so for a link it describes the final target. If stat fails, the result is all
// zeros, and a check for a nonzero mode or a file type then fails.
struct stat stat_of(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st;
}

// lstat looks at the name itself; stat would describe what the link leads to and could not tell
// the two apart.
bool is_link(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The three ways a file is replaced, each writing `bytes` to a DOS path.
struct way {
  const char* name;
  // root is where a way can put a source file of its own; write_file and text_writer take the
  // bytes directly and ignore it.
  std::function<bool(const std::string& root, const std::string& dos_path, const std::string& bytes)> write;
};

// The tests loop over this table, so that one set of expectations holds for each way. A new way of
// replacing a file is covered by adding a row here.
const way ways[] = {
    {"write_file",
     [](const std::string&, const std::string& dos_path, const std::string& bytes) {
       return os2::write_file(dos_path, bytes);
     }},
    {"text_writer",
     [](const std::string&, const std::string& dos_path, const std::string& bytes) {
       os2::text_writer w;
       // The chain stops at the first failure, so commit is not reached after a failed open or
       // write.
       return w.open(dos_path, os2::text_writer::mode::replace, os2::share::deny_read_write) &&
              w.write(bytes) && w.commit();
     }},
    {"copy_file",
     [](const std::string& root, const std::string& dos_path, const std::string& bytes) {
       write_raw(root + "/source.new", bytes);
       return os2::copy_file(root + "/source.new", dos_path);
     }},
    {"replace_file",
     [](const std::string& root, const std::string& dos_path, const std::string& bytes) {
       write_raw(root + "/source.new", bytes);
       return os2::replace_file(root + "/source.new", dos_path);
     }},
};

class file_replacement : public os2_test::scratch_dir {
 protected:
  // Names in the scratch directory besides the copy_file source.
  std::set<std::string> names() {
    // Erasing a name that is absent does nothing, so this serves the ways that use no source file
    // too.
    auto all = names_in(root);
    all.erase("source.new");
    return all;
  }
};

TEST_F(file_replacement, keeps_owner_group_and_mode) {
  const bbs_user bbs = nobody();
  if (geteuid() != 0 || !bbs.found) GTEST_SKIP() << "needs root and nobody:nogroup";
  for (const way& w : ways) {
    write_raw(path("files.bbs"), "old\r\n");
    ASSERT_EQ(chown(path("files.bbs").c_str(), bbs.uid, bbs.gid), 0);
    ASSERT_EQ(chmod(path("files.bbs").c_str(), 0640), 0);
    // The file is addressed in upper case while the disk has it in lower case. The check of
    // names() below shows that the existing file was found and no second one made beside it.
    ASSERT_TRUE(w.write(root, path("FILES.BBS"), "new\n")) << w.name;
    const struct stat st = stat_of(path("files.bbs"));
    EXPECT_EQ(st.st_uid, bbs.uid) << w.name;
    EXPECT_EQ(st.st_gid, bbs.gid) << w.name;
    EXPECT_EQ(st.st_mode & 07777, 0640u) << w.name;
    // Searched for instead of compared whole, because the ways differ in line ends: text_writer
    // stores "\n" as "\r\n", while a copy takes the bytes as they are.
    EXPECT_NE(read_raw(path("files.bbs")).find("new"), std::string::npos) << w.name;
    EXPECT_EQ(names(), (std::set<std::string>{"files.bbs"})) << w.name;
  }
}

TEST_F(file_replacement, a_writer_that_may_not_give_the_file_away_writes_it_in_place) {
  const bbs_user bbs = nobody();
  if (geteuid() != 0 || !bbs.found) GTEST_SKIP() << "needs root and nobody:nogroup";
  // Everyone may create files here, so the directory does not stop the child from making a new
  // file. What it cannot do is give that file to root.
  ASSERT_EQ(chmod(root.c_str(), 0777), 0);
  write_raw(path("shared.lst"), "old\r\n");
  // The file is root's, and the child may write it through the group: 0664 lets the group write,
  // and become() sets that group.
  ASSERT_EQ(chown(path("shared.lst").c_str(), 0, bbs.gid), 0);
  ASSERT_EQ(chmod(path("shared.lst").c_str(), 0664), 0);
  // Giving up root cannot be undone, so it happens in a child. 10 means that the change of user
  // failed, 11 that the write did.
  const int result = in_child([&] {
    if (!become(bbs)) return 10;
    return os2::write_file(path("SHARED.LST"), "new\r\n") ? 0 : 11;
  });
  ASSERT_EQ(result, 0);
  const struct stat st = stat_of(path("shared.lst"));
  // Only root may give a new file another owner: the old file keeps its.
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_gid, bbs.gid);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(read_raw(path("shared.lst")), "new\r\n");
}

TEST_F(file_replacement, a_link_stays_and_its_final_target_gets_the_content) {
  struct row {
    const char* what;
    std::function<void()> make;  // makes "area/files.bbs" lead to "shared/list.bbs"
  } rows[] = {
      {"relative link",
       [&] { ASSERT_EQ(symlink("../shared/list.bbs", path("area/files.bbs").c_str()), 0); }},
      {"absolute link",
       [&] { ASSERT_EQ(symlink(path("shared/list.bbs").c_str(), path("area/files.bbs").c_str()), 0); }},
      {"chain of links",
       [&] {
         // The chain is files.bbs to middle to ../shared/list.bbs, each step taken from the
         // directory area, where both links lie.
         ASSERT_EQ(symlink("middle", path("area/files.bbs").c_str()), 0);
         ASSERT_EQ(symlink("../shared/list.bbs", path("area/middle").c_str()), 0);
       }},
  };
  for (const way& w : ways) {
    for (const auto& r : rows) {
      std::filesystem::remove_all(path("area"));
      std::filesystem::remove_all(path("shared"));
      write_raw(path("shared/list.bbs"), "old\r\n");
      // An unusual mode, which a newly created file would hardly get by itself, so the check below
      // shows that it was carried over.
      ASSERT_EQ(chmod(path("shared/list.bbs").c_str(), 0604), 0);
      std::filesystem::create_directories(path("area"));
      r.make();
      // The directories were just rebuilt with plain system calls, so a listing kept from the
      // round before may no longer match the disk.
      os2::forget_cached_listings();
      ASSERT_TRUE(w.write(root, path("area/FILES.BBS"), "new")) << w.name << ", " << r.what;
      // Link and target are both checked: a replacement of the link itself would read back
      // correctly through area/files.bbs while list.bbs kept its old text.
      EXPECT_TRUE(is_link(path("area/files.bbs"))) << w.name << ", " << r.what;
      EXPECT_EQ(read_raw(path("shared/list.bbs")), "new") << w.name << ", " << r.what;
      EXPECT_EQ(stat_of(path("shared/list.bbs")).st_mode & 07777, 0604u) << w.name << ", " << r.what;
      EXPECT_EQ(names_in(path("shared")), (std::set<std::string>{"list.bbs"})) << w.name << ", " << r.what;
    }
  }
  // A link to nothing is never followed to make a file.
  std::filesystem::remove(path("shared/list.bbs"));
  // The links of the last round still stand, but their target has just been removed. The write has
  // to fail, leaving the link and making no list.bbs.
  EXPECT_FALSE(os2::write_file(path("area/files.bbs"), "made"));
  EXPECT_FALSE(exists_raw(path("shared/list.bbs")));
  EXPECT_TRUE(is_link(path("area/files.bbs")));
}

// a leads to b and b back to a, so no final target exists. Both links have to remain, with no
// temporary beside them.
TEST_F(file_replacement, a_loop_of_links_is_refused) {
  ASSERT_EQ(symlink("b", path("a").c_str()), 0);
  ASSERT_EQ(symlink("a", path("b").c_str()), 0);
  EXPECT_FALSE(os2::write_file(path("a"), "x"));
  EXPECT_EQ(names_in(root), (std::set<std::string>{"a", "b"}));
}

TEST_F(file_replacement, every_hard_link_sees_the_new_content) {
  for (const way& w : ways) {
    std::filesystem::remove_all(path("area"));
    // 5000 bytes give way to the 8 of "new list"; if the file were not cut to its new length, 4992
    // old bytes would follow.
    write_raw(path("area/files.bbs"), std::string(5000, 'o'));  // longer than the new one
    ASSERT_EQ(link(path("area/files.bbs").c_str(), path("other.bbs").c_str()), 0);
    // A rename would bring in a new inode and leave other.bbs with the old content. The same inode
    // afterwards shows that the file was written in place.
    const ino_t inode = stat_of(path("area/files.bbs")).st_ino;
    os2::forget_cached_listings();
    ASSERT_TRUE(w.write(root, path("area/FILES.BBS"), "new list")) << w.name;
    EXPECT_EQ(read_raw(path("area/files.bbs")), "new list") << w.name;
    EXPECT_EQ(read_raw(path("other.bbs")), "new list") << w.name;
    EXPECT_EQ(stat_of(path("area/files.bbs")).st_ino, inode) << w.name;
    EXPECT_EQ(names_in(path("area")), (std::set<std::string>{"files.bbs"})) << w.name;
    // other.bbs lies outside area, so remove_all does not reach it, and the next round's link()
    // would fail on an existing name.
    std::filesystem::remove(path("other.bbs"));
  }
  // A copy in place keeps the original's time, as every copy does.
  write_raw(path("src"), "dated");
  ASSERT_TRUE(os2::set_file_time(path("src"), 1000000000));
  // Uses area/files.bbs as the last round left it. With a second name it is again written in
  // place, and the time is then read through that other name.
  ASSERT_EQ(link(path("area/files.bbs").c_str(), path("other.bbs").c_str()), 0);
  ASSERT_TRUE(os2::copy_file(path("src"), path("area/files.bbs"), os2::durability::unsynced));
  EXPECT_EQ(read_raw(path("other.bbs")), "dated");
  EXPECT_EQ(os2::query_file_info(path("other.bbs")).mtime, 1000000000);
}

// The BBS appends to a file being written in place just as the copy
// starts (while the start is made durable): the copy leaves it untouched
// rather than cut the line off or write over it.
TEST_F(file_replacement, a_line_appended_as_a_copy_in_place_starts_is_never_lost) {
  const std::string old_text = "OLD.ZIP [003] old\r\nGONE.ZIP [001] gone\r\n";
  const std::string line = "UP.ZIP upload\r\n";
  // The old text has 40 bytes, and the appended line takes bytes 40 to 54. The shorter content has
  // 19, so cutting the file to that length would lose the line; the longer has 78, so writing it
  // out would cover the line.
  for (const std::string& whole : {std::string("OLD.ZIP [003] old\r\n"),
                                   old_text + "NEW.ZIP [000] new\r\nTWO.ZIP [000] two\r\n"}) {
    SCOPED_TRACE(whole.size() < old_text.size() ? "shorter" : "longer");
    write_raw(path("files.bbs"), old_text);
    write_raw(path("content"), whole);
    // The same descriptor serves both copies below, so the second has to get the content from its
    // first byte again.
    const int content = open(path("content").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(content, 0);
    const auto outcome = os2::detail::copy_content(
        content, path("files.bbs"), os2::durability::unsynced,
        [&](const os2::detail::in_place_start&) {
          // Opened with O_APPEND, as a program adding a line would do, so the bytes land at the
          // current end of the file.
          const int bbs = open(path("files.bbs").c_str(), O_WRONLY | O_APPEND);
          const bool ok = bbs >= 0 && write(bbs, line.data(), line.size()) ==
                                          static_cast<ssize_t>(line.size());
          close(bbs);
          return ok;
        });
    EXPECT_EQ(outcome, os2::detail::copy_outcome::written_meanwhile);
    EXPECT_EQ(read_raw(path("files.bbs")), old_text + line);
    // Undisturbed, the copy is made.
    EXPECT_EQ(os2::detail::copy_content(content, path("files.bbs"), os2::durability::unsynced),
              os2::detail::copy_outcome::done);
    // The file now has 55 bytes, so this copy has to shorten it to 19 in one round and lengthen it
    // to 78 in the other.
    EXPECT_EQ(read_raw(path("files.bbs")), whole);
    close(content);
  }
}

TEST_F(file_replacement, a_file_that_may_not_be_written_is_refused_untouched) {
  // Not being found skips just the row that needs this user; the other rows run under any account.
  const bbs_user bbs = nobody();
  struct row {
    const char* what;
    mode_t mode;
    bool as_bbs_user;  // tried by a process that is not root
  } rows[] = {
      {"no write bit, even for root", 0444, false},
      {"read and execute only", 0555, false},
      {"owner alone may write", 0644, true},
  };
  for (const way& w : ways) {
    for (const auto& r : rows) {
      if (r.as_bbs_user && (geteuid() != 0 || !bbs.found)) continue;
      // With the directory open to all, a rename over pic.jpg would be possible even for the other
      // user, so the refusal has to come from the file's own mode.
      ASSERT_EQ(chmod(root.c_str(), 0777), 0);
      // The file of the round before may have no write bit, and without root it could not be
      // opened for writing again.
      std::filesystem::remove(path("pic.jpg"));
      write_raw(path("pic.jpg"), "old");
      ASSERT_EQ(chmod(path("pic.jpg").c_str(), r.mode), 0);
      // Written ahead by the parent, because a child that gave up root may be unable to write over
      // a source file that root owns. The content is the same either way.
      write_raw(path("source.new"), "new");
      const int result = in_child([&] {
        if (r.as_bbs_user && !become(bbs)) return 10;
        if (w.write(root, path("PIC.JPG"), "new")) return 11;
        // The error is looked at inside the child, since the parent's copy of that state does not
        // see the child's calls. 11 means that the write went through, 12 that it failed with
        // another error.
        return os2::last_file_error() == ERROR_ACCESS_DENIED ? 0 : 12;
      });
      EXPECT_EQ(result, 0) << w.name << ", " << r.what;
      EXPECT_EQ(read_raw(path("pic.jpg")), "old") << w.name << ", " << r.what;
      EXPECT_EQ(stat_of(path("pic.jpg")).st_mode & 07777, r.mode) << w.name << ", " << r.what;
      EXPECT_EQ(names(), (std::set<std::string>{"pic.jpg"})) << w.name << ", " << r.what;
    }
  }
}

TEST_F(file_replacement, only_regular_files_are_read_copied_or_replaced) {
  ASSERT_EQ(mkfifo(path("pipe").c_str(), 0644), 0);
  ASSERT_EQ(symlink("/dev/zero", path("zero").c_str()), 0);
  ASSERT_EQ(symlink("/dev/null", path("null").c_str()), 0);
  const char* specials[] = {"pipe", "zero", "null"};
  for (const char* name : specials) {
    // Each would wait for a writer or read without end: done in a child, so
    // that a hang shows as a failure of this test and not of the suite
    // (after two minutes, which these calls need on no machine however busy).
    const int result = in_child([&] {
      // The alarm's signal ends a hanging child, which then does not return 0. The numbers 1 to 7
      // tell which call or error code was wrong.
      alarm(120);
      std::string bytes;
      if (os2::read_file(path(name), bytes)) return 1;
      if (os2::last_file_error() != ERROR_ACCESS_DENIED) return 2;
      os2::line_reader reader;
      if (reader.open(path(name))) return 3;
      if (os2::copy_file(path(name), path("copy"))) return 4;
      if (os2::last_file_error() != ERROR_ACCESS_DENIED) return 5;
      if (os2::write_file(path(name), "x")) return 6;
      if (os2::last_file_error() != ERROR_ACCESS_DENIED) return 7;
      return 0;
    });
    EXPECT_EQ(result, 0) << name;
  }
  // No "copy" may appear, so the refused copies did not even leave an empty target.
  EXPECT_EQ(names_in(root), (std::set<std::string>{"pipe", "zero", "null"}));
  // The special files themselves have to survive: a replacement that followed the link as root
  // could have put a regular file in the place of /dev/null.
  EXPECT_TRUE(S_ISCHR(stat_of("/dev/null").st_mode));
  EXPECT_TRUE(S_ISFIFO(stat_of(path("pipe")).st_mode));

  std::vector<os2::dir_entry> entries;
  write_raw(path("plain"), "p");
  ASSERT_EQ(symlink("plain", path("to_plain").c_str()), 0);
  ASSERT_TRUE(os2::list_directory(root, entries));
  for (const auto& e : entries) {
    // The listing judges a link by what it leads to: to_plain counts as regular, while zero and
    // null, links to devices, do not.
    EXPECT_EQ(e.is_regular, e.name == "plain" || e.name == "to_plain") << e.name;
  }
  EXPECT_FALSE(os2::query_file_info(path("pipe")).is_regular);
  EXPECT_TRUE(os2::query_file_info(path("to_plain")).is_regular);
}

TEST_F(file_replacement, a_killed_writer_leaves_the_old_file_whole) {
  // With a second hard link the content would go into the old inode, without one a new file takes
  // the name. Neither may touch the old bytes before commit.
  for (const bool linked : {false, true}) {
    std::filesystem::remove_all(path("area"));
    write_raw(path("area/files.bbs"), "old\r\n");
    if (linked) {
      ASSERT_EQ(link(path("area/files.bbs").c_str(), path("area/twin.bbs").c_str()), 0);
    }
    const int result = in_child([&] {
      os2::text_writer w;
      if (!w.open(path("area/files.bbs"), os2::text_writer::mode::replace, os2::share::deny_read_write)) {
        return 1;
      }
      w.write(std::string(100000, 'n'));
      // Pushes the text out of the writer before the kill, so that the test is about written data
      // and not just about a buffer lost with the process.
      w.flush();
      // SIGKILL cannot be caught, so no destructor or cleanup runs. in_child then gives -1, which
      // shows that the child got this far and did not return 1.
      raise(SIGKILL);
      return 2;
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(read_raw(path("area/files.bbs")), "old\r\n") << linked;
    // The unfinished temporary is named as one.
    for (const auto& name : names_in(path("area"))) {
      if (name == "files.bbs" || name == "twin.bbs") continue;
      EXPECT_TRUE(os2::detail::has_twin_name(name, "FILES.BBS")) << name;
    }
  }
}

// A twin name is a dot, the target's name in either case, another dot and six letters or digits.
// So a1B2c3 fits, while a1B2c (five), a1B2c3d (seven) and a1-2c3 (a dash) do not. ~ready has six
// characters but starts with a tilde, which keeps such a name from being taken for a temporary.
TEST_F(file_replacement, temporaries_have_names_of_their_own) {
  struct row {
    const char* name;
    const char* target;
    bool twin;
  } rows[] = {
      {".files.bbs.a1B2c3", "FILES.BBS", true},
      {".FILES.BAK.XYZ123", "FILES.BAK", true},
      {".files.bbs.~ready", "files.bbs", false},
      {".files.bbs.a1B2c", "FILES.BBS", false},
      {".files.bbs.a1B2c3d", "FILES.BBS", false},
      {".files.bbs.a1-2c3", "FILES.BBS", false},
      {".list.bbs.a1B2c3", "FILES.BBS", false},
      {"xfiles.bbs.a1B2c3", "FILES.BBS", false},
      {".files.bbsxa1B2c3", "FILES.BBS", false},
      {"GAME.ZIP", "FILES.BBS", false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(os2::detail::has_twin_name(r.name, r.target), r.twin) << r.name;
  }
}

}  // namespace
