// Paths through a held directory's descriptor, asked relative to the
// descriptor: the same as the kernel does with the path, errors included.
#include "../src/local_at.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using os2::detail::at_path;
using os2::detail::split_local;

TEST(local_at_split, splits_descriptor_paths) {
  // Only a plain decimal number counts as a descriptor: "07", "+7" and "-1" are left to the path,
  // as is 999999999999, which does not fit an int. Extra slashes after the number are dropped, so
  // "7//files.bbs" gives "files.bbs"; a name that kept a leading slash would be absolute, and the
  // kernel would then ignore the descriptor.
  const struct {
    std::string path;
    int dir;           // AT_FDCWD: taken as it is
    std::string name;  // below the descriptor
  } cases[] = {
      {"/home/bbs/files.bbs", AT_FDCWD, ""},
      {"files.bbs", AT_FDCWD, ""},
      {"", AT_FDCWD, ""},
      {"/proc/self/fd/7", 7, ""},
      {"/proc/self/fd/0", 0, ""},
      {"/proc/self/fd/7/files.bbs", 7, "files.bbs"},
      {"/proc/self/fd/123/a/b", 123, "a/b"},
      {"/proc/self/fd/7/..", 7, ".."},
      {"/proc/self/fd/7//files.bbs", 7, "files.bbs"},
      {"/proc/self/fd/7/a/", 7, "a/"},
      {"/proc/self/fd/0/files.bbs", 0, "files.bbs"},
      {"/proc/self/fd/16777216/x", 16777216, "x"},
      // A directory asked for by the trailing slash: the path does it.
      {"/proc/self/fd/7/", AT_FDCWD, ""},
      {"/proc/self/fd/7//", AT_FDCWD, ""},
      // Not a descriptor's entry in /proc.
      {"/proc/self/fd/x/files.bbs", AT_FDCWD, ""},
      {"/proc/self/fd//files.bbs", AT_FDCWD, ""},
      {"/proc/self/fd/", AT_FDCWD, ""},
      {"/proc/self/fdx", AT_FDCWD, ""},
      {"/proc/self/fd/07/files.bbs", AT_FDCWD, ""},
      {"/proc/self/fd/-1/files.bbs", AT_FDCWD, ""},
      {"/proc/self/fd/+7/files.bbs", AT_FDCWD, ""},
      {"/proc/self/fd/7x/files.bbs", AT_FDCWD, ""},
      {"/proc/self/fd/999999999999/files.bbs", AT_FDCWD, ""},
      {"proc/self/fd/7/files.bbs", AT_FDCWD, ""},
      {"/proc/thread-self/fd/7/files.bbs", AT_FDCWD, ""},
      {"/proc/1/fd/7/files.bbs", AT_FDCWD, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const at_path at = split_local(c.path.c_str());
    EXPECT_EQ(at.dir, c.dir);
    // A path taken as it is must come back whole, which is why its rows leave the name empty.
    // "files.bbs" gives AT_FDCWD with "files.bbs", while "/proc/self/fd/7" gives 7 with an empty
    // name.
    EXPECT_EQ(std::string(at.name), c.dir == AT_FDCWD ? c.path : c.name);
    EXPECT_EQ(at.is_descriptor(), c.dir != AT_FDCWD && c.name.empty());
    // Into the path itself: valid as long as it is.
    EXPECT_TRUE(at.name >= c.path.c_str() && at.name <= c.path.c_str() + c.path.size());
  }
}

// Keeps the directory descriptors a test opens until TearDown, so that the /proc/self/fd paths
// built from their numbers stay valid for the whole test.
class local_at : public os2_test::scratch_dir {
 protected:
  // An O_PATH descriptor of `dir`, as a held directory's.
  int hold(const std::string& dir) {
    // O_PATH gives a descriptor that locates the directory but cannot be read from: it serves as
    // the base of calls such as openat, while listing the directory needs a fresh open.
    const int fd = open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    held_.push_back(fd);
    return fd;
  }
  void TearDown() override {
    // The descriptors are closed before the base fixture's TearDown runs, so none of them still
    // refers to a scratch directory by then.
    for (int fd : held_) close(fd);
    scratch_dir::TearDown();
  }
  // A number no descriptor of this process has, nor gets from the test's
  // own opens, which take the lowest free ones.
  static int closed_descriptor() {
    // The duplicate takes the lowest free number from 1000 up and is closed at once. The biggest
    // test here holds two descriptors for each of 68 cases, 136 in all, so its own opens stay well
    // below that number.
    const int fd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 1000);
    close(fd);
    return fd;
  }

 private:
  std::vector<int> held_;
};

TEST_F(local_at, stat_finds_what_the_path_finds) {
  os2_test::write_raw(path("dir/files.bbs"), "A.ZIP a\r\n");
  ASSERT_EQ(symlink("files.bbs", path("dir/link").c_str()), 0);
  const int dir = hold(path("dir"));
  const std::string through = "/proc/self/fd/" + std::to_string(dir);
  // By path, a closed number is a missing entry in /proc and gives ENOENT, while a call relative
  // to a closed descriptor gives EBADF. The layer has to report the path's error, and these cases
  // check it.
  const std::string closed = "/proc/self/fd/" + std::to_string(closed_descriptor());
  const struct {
    std::string path;
    int flags;
  } cases[] = {
      {through + "/files.bbs", 0},          {through + "/link", AT_SYMLINK_NOFOLLOW},
      {through + "/link", 0},               {through, 0},
      {through + "/", 0},                   {through + "/missing", 0},
      {through + "/files.bbs/x", 0},        {through + "/../dir/files.bbs", 0},
      {through + "//files.bbs", 0},         {path("dir/files.bbs"), 0},
      {"/proc/self/fd/x/files.bbs", 0},     {"/proc/self/fd/", 0},
      {"/proc/self/fdx", 0},                {"/proc/self/fd/0" + std::to_string(dir) + "/files.bbs", 0},
      {closed + "/files.bbs", 0},           {closed, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    struct stat expected {}, got {};
    const int want = fstatat(AT_FDCWD, c.path.c_str(), &expected, c.flags);
    // The error is saved before the layer's call, which sets errno itself and would overwrite the
    // value to compare with.
    const int want_errno = want == 0 ? 0 : errno;
    const int have = os2::detail::local_stat(c.path, &got, c.flags);
    ASSERT_EQ(have, want);
    if (want != 0) {
      EXPECT_EQ(errno, want_errno);
      continue;
    }
    // Inode and mode together tell a link from its target: with AT_SYMLINK_NOFOLLOW "link" must
    // give the link's own inode, without it that of files.bbs.
    EXPECT_EQ(got.st_ino, expected.st_ino);
    EXPECT_EQ(got.st_mode, expected.st_mode);
  }
}

// The held directory's own status, not the link's in /proc that names it.
TEST_F(local_at, stat_of_the_descriptor_itself_is_the_directory) {
  ASSERT_EQ(mkdir(path("dir").c_str(), 0755), 0);
  const int dir = hold(path("dir"));
  struct stat expected {}, got {};
  ASSERT_EQ(stat(path("dir").c_str(), &expected), 0);
  // By path, AT_SYMLINK_NOFOLLOW would report the symbolic link in /proc. Here the layer differs
  // from the kernel on purpose, so the case is checked against the directory's own status and is
  // absent from the comparison above.
  ASSERT_EQ(os2::detail::local_stat("/proc/self/fd/" + std::to_string(dir), &got, AT_SYMLINK_NOFOLLOW), 0);
  EXPECT_TRUE(S_ISDIR(got.st_mode));
  EXPECT_EQ(got.st_ino, expected.st_ino);
}

// Each call on a tree through one descriptor by its path, and on a copy of
// the tree through another descriptor by the layer's call: the same
// outcome, the same error and the same tree afterwards.
enum class call { open, opendir, mkdir, unlink, rmdir, rename, readlink, access, utimens };

// What one call did, in a form that can be compared between two trees. The error is 0 on success,
// because errno means nothing then, and seen is empty on failure.
struct outcome {
  bool ok = false;
  int error = 0;
  std::string seen;  // what was opened or read, the tree's own path as "@"

  bool operator==(const outcome&) const = default;
};

// A time long past, which a file just made cannot have by itself. Finding it in tree_of()
// therefore means that the utimens call reached that file.
constexpr time_t set_time = 1000000000;

// Both link targets are relative, so each copy of the tree links to its own files.bbs, and
// "missing" is never part of the tree. A failed ASSERT leaves only this function, not the test
// that called it.
void make_tree(const std::string& top) {
  os2_test::write_raw(top + "/files.bbs", "A.ZIP a\r\n");
  os2_test::write_raw(top + "/sub/inner", "x");
  ASSERT_EQ(mkdir((top + "/empty").c_str(), 0755), 0);
  ASSERT_EQ(symlink("files.bbs", (top + "/link").c_str()), 0);
  ASSERT_EQ(symlink("missing", (top + "/dangling").c_str()), 0);
}

// Every entry below `top` with its kind, and for files their size and
// whether they got set_time.
std::string tree_of(const std::string& top) {
  // Directory order is not defined and may differ between two equal trees, so the lines are sorted
  // by the set before they are joined.
  std::set<std::string> lines;
  for (const auto& e : std::filesystem::recursive_directory_iterator(top)) {
    struct stat st {};
    // lstat describes a link itself, so a call that wrongly changed or replaced a link instead of
    // its target shows up in the line.
    lstat(e.path().c_str(), &st);
    std::string line = std::filesystem::relative(e.path(), top).string();
    if (S_ISDIR(st.st_mode)) line += "/";
    if (S_ISLNK(st.st_mode)) line += " -> " + std::filesystem::read_symlink(e.path()).string();
    if (S_ISREG(st.st_mode)) {
      // Only whether the time equals set_time is recorded. The two trees are made at different
      // moments, so their real times could differ without any fault in the call.
      line += " " + std::to_string(st.st_size) + (st.st_mtim.tv_sec == set_time ? " set" : "");
    }
    lines.insert(line);
  }
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

std::string described(int fd) {
  struct stat st {};
  fstat(fd, &st);
  // For an untouched files.bbs this gives "file 9", the length of its one line with CR and LF, and
  // after O_TRUNC "file 0".
  return S_ISDIR(st.st_mode) ? "dir" : "file " + std::to_string(st.st_size);
}

outcome finished(bool ok, std::string seen = "") {
  outcome o;
  o.ok = ok;
  // errno is read here, so a failing branch of run() must call this before anything else that may
  // set it.
  o.error = ok ? 0 : errno;
  o.seen = ok ? std::move(seen) : "";
  return o;
}

// `by_local`: the layer's call, else the path-based one.
outcome run(call what, bool by_local, const std::string& a, const std::string& b, int flags,
            int mode) {
  namespace d = os2::detail;
  // UTIME_OMIT leaves the access time alone; only the modification time becomes set_time, and that
  // is the one tree_of() looks at.
  const struct timespec times[2] = {{0, UTIME_OMIT}, {set_time, 0}};
  switch (what) {
    case call::open: {
      const int fd = by_local ? d::local_open(a, flags, 0644) : open(a.c_str(), flags, 0644);
      if (fd < 0) return finished(false);
      // The descriptor is examined before it is closed, so the outcome shows which object was
      // reached and not merely that the open worked.
      const std::string seen = described(fd);
      close(fd);
      return finished(true, seen);
    }
    case call::opendir: {
      DIR* dir = by_local ? d::local_opendir(a) : opendir(a.c_str());
      if (dir == nullptr) return finished(false);
      // Names go through a set because readdir returns them in no fixed order. "." and ".." are
      // kept, as both sides list them.
      std::set<std::string> names;
      while (const dirent* e = readdir(dir)) names.insert(e->d_name);
      closedir(dir);
      std::string seen;
      for (const std::string& name : names) seen += name + " ";
      return finished(true, seen);
    }
    case call::mkdir:
      return finished((by_local ? d::local_mkdir(a, 0755) : mkdir(a.c_str(), 0755)) == 0);
    case call::unlink:
      return finished((by_local ? d::local_unlink(a) : unlink(a.c_str())) == 0);
    case call::rmdir:
      return finished((by_local ? d::local_rmdir(a) : rmdir(a.c_str())) == 0);
    case call::rename:
      // The flags matter here: RENAME_NOREPLACE must refuse an existing target, and
      // RENAME_EXCHANGE needs both names to exist. Dropping them would turn such a call into a
      // plain rename and change the tree.
      return finished((by_local ? d::local_rename(a, b, static_cast<unsigned>(flags))
                                : renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(),
                                            static_cast<unsigned>(flags))) == 0);
    case call::readlink: {
      char buf[4096];
      const ssize_t n = by_local ? d::local_readlink(a, buf, sizeof buf) : readlink(a.c_str(), buf, sizeof buf);
      // readlink adds no terminator, so the text is taken by the length returned.
      return finished(n >= 0, n >= 0 ? std::string(buf, static_cast<std::size_t>(n)) : "");
    }
    case call::access:
      return finished((by_local ? d::local_access(a, mode, flags)
                                : faccessat(AT_FDCWD, a.c_str(), mode, flags)) == 0);
    case call::utimens:
      return finished((by_local ? d::local_utimens(a, times, flags)
                                : utimensat(AT_FDCWD, a.c_str(), times, flags)) == 0);
  }
  return {};
}

TEST_F(local_at, each_call_does_what_the_path_does) {
  const std::string closed = "/proc/self/fd/" + std::to_string(closed_descriptor());
  // Names below the tree's descriptor: "" is the descriptor itself, "="
  // starts the tree's own path by name, "!" a descriptor not open.
  const struct {
    call what;
    const char* a;
    const char* b;
    // Read according to the call: open flags, rename flags or AT_ flags. The calls without flags
    // ignore it, and only access uses the mode next to it.
    int flags;
    int mode;
  } cases[] = {
      {call::open, "files.bbs", "", O_RDONLY | O_CLOEXEC, 0},
      {call::open, "link", "", O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0},
      {call::open, "link", "", O_RDONLY | O_CLOEXEC, 0},
      {call::open, "dangling", "", O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0},
      {call::open, "new", "", O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0},
      {call::open, "files.bbs", "", O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0},
      {call::open, "files.bbs", "", O_WRONLY | O_TRUNC | O_CLOEXEC, 0},
      {call::open, "files.bbs", "", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0},
      {call::open, "sub/inner", "", O_RDONLY | O_CLOEXEC, 0},
      {call::open, "sub/../files.bbs", "", O_RDONLY | O_CLOEXEC, 0},
      {call::open, "missing/x", "", O_RDONLY | O_CLOEXEC, 0},
      {call::open, "", "", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0},
      {call::open, "", "", O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0},
      {call::open, "=files.bbs", "", O_RDONLY | O_CLOEXEC, 0},
      {call::open, "!files.bbs", "", O_RDONLY | O_CLOEXEC, 0},
      {call::open, "!", "", O_RDONLY | O_CLOEXEC, 0},
      {call::opendir, "sub", "", 0, 0},
      {call::opendir, "", "", 0, 0},
      {call::opendir, "files.bbs", "", 0, 0},
      {call::opendir, "missing", "", 0, 0},
      {call::opendir, "!sub", "", 0, 0},
      {call::mkdir, "new", "", 0, 0},
      {call::mkdir, "sub", "", 0, 0},
      {call::mkdir, "missing/new", "", 0, 0},
      {call::mkdir, "", "", 0, 0},
      {call::unlink, "files.bbs", "", 0, 0},
      {call::unlink, "link", "", 0, 0},
      {call::unlink, "sub", "", 0, 0},
      {call::unlink, "missing", "", 0, 0},
      {call::unlink, "", "", 0, 0},
      {call::unlink, "!files.bbs", "", 0, 0},
      {call::rmdir, "empty", "", 0, 0},
      {call::rmdir, "sub", "", 0, 0},
      {call::rmdir, "files.bbs", "", 0, 0},
      {call::rmdir, "empty/.", "", 0, 0},
      {call::rmdir, "", "", 0, 0},
      {call::rename, "files.bbs", "moved", 0, 0},
      {call::rename, "files.bbs", "sub/moved", 0, 0},
      {call::rename, "sub/inner", "=moved", 0, 0},
      {call::rename, "=files.bbs", "sub/moved", 0, 0},
      {call::rename, "files.bbs", "link", 0, 0},
      {call::rename, "files.bbs", "link", RENAME_NOREPLACE, 0},
      {call::rename, "files.bbs", "new", RENAME_NOREPLACE, 0},
      {call::rename, "files.bbs", "sub", RENAME_EXCHANGE, 0},
      {call::rename, "files.bbs", "missing", RENAME_EXCHANGE, 0},
      {call::rename, "sub", "empty", 0, 0},
      {call::rename, "", "moved", 0, 0},
      {call::rename, "files.bbs", "", 0, 0},
      {call::rename, "!files.bbs", "moved", 0, 0},
      {call::rename, "files.bbs", "!moved", 0, 0},
      {call::readlink, "link", "", 0, 0},
      {call::readlink, "files.bbs", "", 0, 0},
      {call::readlink, "missing", "", 0, 0},
      {call::readlink, "", "", 0, 0},
      {call::access, "files.bbs", "", AT_EACCESS, W_OK},
      {call::access, "files.bbs", "", 0, X_OK},
      {call::access, "dangling", "", 0, F_OK},
      {call::access, "dangling", "", AT_SYMLINK_NOFOLLOW, F_OK},
      {call::access, "", "", 0, R_OK | X_OK},
      {call::access, "", "", AT_EACCESS, W_OK},
      {call::access, "", "", AT_SYMLINK_NOFOLLOW, F_OK},
      {call::access, "!files.bbs", "", 0, F_OK},
      {call::access, "!", "", 0, F_OK},
      {call::utimens, "files.bbs", "", 0, 0},
      {call::utimens, "link", "", 0, 0},
      {call::utimens, "link", "", AT_SYMLINK_NOFOLLOW, 0},
      {call::utimens, "missing", "", 0, 0},
      {call::utimens, "", "", 0, 0},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.what)) + " '" + c.a + "' '" + c.b + "' flags " +
                 std::to_string(c.flags));
    // The same tree twice: the path's call on one, the layer's on the other.
    outcome outcomes[2];
    std::string trees[2];
    for (int side = 0; side < 2; ++side) {
      // The calls change the tree, so each run gets a new one: the first case uses t0 and t1, the
      // second t2 and t3. No case sees what an earlier one left.
      const std::string top = path("t" + std::to_string(n++));
      make_tree(top);
      const std::string through = "/proc/self/fd/" + std::to_string(hold(top));
      // With a tree at t0, "files.bbs" becomes a path through its descriptor, "=moved" becomes
      // t0/moved by name, and "!sub" goes through the closed number. Mixing the forms gives
      // renames with only one side below a descriptor. An unused second name is empty and becomes
      // the descriptor's path, which run() then ignores.
      const auto place = [&](const std::string& rel) {
        if (rel.empty()) return through;
        if (rel[0] == '=') return top + "/" + rel.substr(1);
        if (rel[0] == '!') return rel.size() == 1 ? closed : closed + "/" + rel.substr(1);
        return through + "/" + rel;
      };
      // Side 0 is the kernel's answer to the path and serves as the reference; side 1 is the
      // layer's.
      outcomes[side] = run(c.what, side == 1, place(c.a), place(c.b), c.flags, c.mode);
      // Reading the descriptor's own link in /proc yields the tree's full path, which ends in a
      // different number on each side. With "@" in its place the two texts can be equal.
      for (std::size_t at; (at = outcomes[side].seen.find(top)) != std::string::npos;) {
        outcomes[side].seen.replace(at, top.size(), "@");
      }
      // The tree is walked by its name, not through the descriptor, so the check does not depend
      // on the calls under test.
      trees[side] = tree_of(top);
    }
    EXPECT_EQ(outcomes[1].ok, outcomes[0].ok);
    EXPECT_EQ(outcomes[1].error, outcomes[0].error) << strerror(outcomes[0].error);
    EXPECT_EQ(outcomes[1].seen, outcomes[0].seen);
    // Comparing the trees also catches a call that reports the right result or error but changed
    // something else on the way.
    EXPECT_EQ(trees[1], trees[0]);
  }
}

}  // namespace
