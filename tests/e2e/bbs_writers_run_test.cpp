// BBS programs that write files.bbs while runs follow each other, each in
// its own way: appending through a file it opened a moment before,
// appending at the end it sought (at once, or 200 ms later), appending
// under an exclusive flock, writing a whole new copy and renaming it into
// place, or appending through one descriptor kept open across runs; on
// each way files.bbs is stored. Whatever the timing, every upload keeps the
// line its BBS wrote for it, whole.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bbs_tree.h"
#include "files_bbs_layouts.h"
#include "expected_files_bbs.h"
#include "other_user.h"
#include "tree_owners.h"

namespace {

enum class writer_kind {
  held_append,
  seek_to_end,
  seek_and_wait,
  under_flock,
  flock_then_upload,
  renamed_copy,
  kept_open,
};

const char* kind_name(writer_kind kind) {
  switch (kind) {
    case writer_kind::held_append: return "held_append";
    case writer_kind::seek_to_end: return "seek_to_end";
    case writer_kind::seek_and_wait: return "seek_and_wait";
    case writer_kind::under_flock: return "under_flock";
    case writer_kind::flock_then_upload: return "flock_then_upload";
    case writer_kind::renamed_copy: return "renamed_copy";
    case writer_kind::kept_open: return "kept_open";
  }
  return "?";
}

// How files.bbs is stored: renamed into place, written in place into a
// file with several names (as root), or written in place by the engine run
// as the BBS's user into a file of another user of the group.
using zt::layout;
using zt::layout_name;
using zt::write_all;

std::string upload_name(int i) {
  char name[24];
  std::snprintf(name, sizeof name, "UP%05d.TXT", i);
  return name;
}

std::string upload_line(int i) { return upload_name(i) + " [0] upload " + std::to_string(i) + "\r\n"; }

void pause_ms(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

bool same_file(int fd, const std::string& path) {
  struct stat open_one, in_place;
  return fstat(fd, &open_one) == 0 && stat(path.c_str(), &in_place) == 0 &&
         open_one.st_ino == in_place.st_ino && open_one.st_dev == in_place.st_dev;
}

// The line in two writes a moment apart, as a BBS that writes its name and
// its description one after the other.
bool append_in_two_writes(int fd, const std::string& line) {
  const std::size_t half = line.size() / 2;
  const bool first = write_all(fd, line.substr(0, half));
  pause_ms(1);
  return first && write_all(fd, line.substr(half));
}

// files.bbs opened for appending and locked as the BBS locks it, once the
// locked file is still the one at its name (a run may have replaced it
// while the BBS waited); -1 when it cannot be opened or locked.
int open_locked_in_place(const std::string& list) {
  for (;;) {
    const int fd = open(list.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX) != 0) {
      close(fd);
      return -1;
    }
    if (same_file(fd, list)) return fd;
    close(fd);
  }
}

// A BBS that opens files.bbs for writing while a run works the area: a
// child process that waits for the backup the run makes once it has read
// files.bbs, then opens it (waiting, where the run keeps writers out, until
// the run is done with it or lets it in), writes the upload's line with
// O_APPEND or at the end it seeks to, and leaves the mark `written`.
pid_t write_while_worked(const std::string& list, const std::string& backup,
                         const std::string& line, bool seek, const std::string& written) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  for (int waited_ms = 0; !zt::file_exists(backup); ++waited_ms) {
    if (waited_ms > 60000) _exit(2);
    pause_ms(1);
  }
  const int fd = open(list.c_str(), seek ? O_WRONLY : O_WRONLY | O_APPEND);
  const bool ok = fd >= 0 && (!seek || lseek(fd, 0, SEEK_END) >= 0) && write_all(fd, line);
  zt::write_bytes(written, "");
  _exit(ok ? 0 : 3);
}

// files.bbs without its header.
std::string entries_of(const std::string& files_bbs) {
  const std::size_t end = files_bbs.find("\r\n\r\n");
  return end == std::string::npos ? files_bbs : files_bbs.substr(end + 4);
}

TEST(BbsWriters, TheLineWrittenAfterTheReplacementReplacesTheAdoptedEntry) {
  for (const bool seek : {false, true}) {
    for (const int killdupes : {1, 0}) {
      SCOPED_TRACE(std::string(seek ? "seek to end" : "O_APPEND") + ", KILLDUPES " +
                   std::to_string(killdupes));
      zt::bbs_tree tree;
      tree.settings.number("KILLDUPES", killdupes);
      // The upload's test holds the run in the area until the BBS has
      // written (30 s at most): a run that is done with the area before
      // the BBS comes cannot see its line.
      const std::string written = tree / "written";
      const std::string tester = tree / "tester.sh";
      ASSERT_TRUE(zt::write_bytes(tester, "i=0\nwhile [ ! -e '" + written +
                                              "' ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done\n"));
      tree.settings.text("ZIPTST", "sh " + tester);
      tree.settings.number("ARCTEST", 1);
      const std::string up = tree.add_area("Uploads", 1, "UP");
      ASSERT_TRUE(zt::write_bytes(up + "/files.bbs", "OLD.ZIP [3] Old one\r\n"));
      ASSERT_TRUE(tree.add_file(up, "old.zip", "old"));
      ASSERT_TRUE(tree.add_file(up, "new.zip", "new"));
      ASSERT_TRUE(tree.write());
      const pid_t bbs = write_while_worked(up + "/files.bbs", up + "/files.bak",
                                           "NEW.ZIP the real description\r\n", seek, written);
      const zt::run_output r = tree.run_zarno({});
      int status = 0;
      waitpid(bbs, &status, 0);
      ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      const std::string entries =
          "NEW.ZIP [000] the real description\r\nOLD.ZIP [003] Old one\r\n";
      // The area was worked again with the BBS's line, read from files.bbs
      // or carried over from the file it wrote into as it was replaced.
      EXPECT_EQ(entries_of(zt::read_bytes(up + "/files.bbs")), entries);
      // And so it stays.
      ASSERT_EQ(tree.run_zarno({}).exit_code, 0);
      EXPECT_EQ(zt::read_bytes(up + "/files.bbs"),
                zt::expected_area_header("Uploads", 1, 2, 6) + entries);
    }
  }
}

// Two nodes of the BBS: one holds files.bbs open across a run and writes
// its line after it; the other then opens it, seeks to its end and writes
// there a moment later. Neither line is lost.
TEST(BbsWriters, ALateLineAndAnAppendAtTheEndSoughtBeforeItAreBothKept) {
  zt::bbs_tree tree;
  const std::string up = tree.add_area("Uploads", 1, "UP");
  const std::string list = up + "/files.bbs";
  ASSERT_TRUE(zt::write_bytes(list, "OLD.ZIP [3] Old one\r\n"));
  ASSERT_TRUE(tree.add_file(up, "old.zip", "old"));
  ASSERT_TRUE(tree.add_file(up, "late.zip", "late"));
  ASSERT_TRUE(tree.add_file(up, "next.zip", "next"));
  ASSERT_TRUE(tree.write());
  const int held = open(list.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(held, 0);
  int run_done[2];
  ASSERT_EQ(pipe(run_done), 0);
  const pid_t bbs = fork();
  if (bbs == 0) {
    char c;
    if (read(run_done[0], &c, 1) != 1) _exit(2);
    const bool late = write_all(held, "LATE.ZIP written late\r\n");
    close(held);
    const int now = open(list.c_str(), O_WRONLY);
    const bool sought = now >= 0 && lseek(now, 0, SEEK_END) >= 0;
    pause_ms(100);
    _exit(sought && late && write_all(now, "NEXT.ZIP written at the end\r\n") ? 0 : 1);
  }
  close(held);
  const zt::run_output r = tree.run_zarno({});
  (void)!write(run_done[1], "d", 1);
  int status = 0;
  waitpid(bbs, &status, 0);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Held open for writing, files.bbs was left as it was.
  EXPECT_EQ(zt::read_bytes(list).find("Filelist created"), std::string::npos);
  // The next run has both lines.
  ASSERT_EQ(tree.run_zarno({}).exit_code, 0);
  const std::string now = zt::read_bytes(list);
  EXPECT_NE(now.find("\r\nLATE.ZIP [000] written late\r\n"), std::string::npos) << now;
  EXPECT_NE(now.find("\r\nNEXT.ZIP [000] written at the end\r\n"), std::string::npos) << now;
}

// The BBS's line came after the run that adopted the file: the entry that
// run wrote is known by its form alone.
TEST(BbsWriters, ALineForAFileAdoptedByAnEarlierRunReplacesItsEntry) {
  const struct {
    const char* what;
    int killdupes;
    std::string before, after;
    int entries;  // files.bbs counts every line read in its bytes
  } cases[] = {
      {"adopted, then the BBS's line", 1,
       "NEW.ZIP [000] No description\r\nOLD.ZIP [3] Old one\r\nNEW.ZIP the real description\r\n",
       "NEW.ZIP [000] the real description\r\n", 2},
      {"the same without KILLDUPES", 0,
       "NEW.ZIP [000] No description\r\nOLD.ZIP [3] Old one\r\nNEW.ZIP the real description\r\n",
       "NEW.ZIP [000] the real description\r\n", 2},
      {"a module's text and picture information", 1,
       "NEW.ZIP [000] Music module [ Resinfo: 1 x 1 ]\r\nOLD.ZIP [3] Old one\r\n"
       "NEW.ZIP [0] the real description\r\n",
       "NEW.ZIP [000] the real description\r\n", 2},
      // Downloaded since: no longer the engine's guess alone.
      {"downloaded since", 0,
       "NEW.ZIP [002] No description\r\nOLD.ZIP [3] Old one\r\nNEW.ZIP the real description\r\n",
       "NEW.ZIP [002] No description\r\nNEW.ZIP [000] the real description\r\n", 3},
      // The BBS's own lines are all kept, as before.
      {"two lines of the BBS", 0,
       "NEW.ZIP first line\r\nOLD.ZIP [3] Old one\r\nNEW.ZIP second line\r\n",
       "NEW.ZIP [000] first line\r\nNEW.ZIP [000] second line\r\n", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    zt::bbs_tree tree;
    tree.settings.number("KILLDUPES", c.killdupes);
    const std::string up = tree.add_area("Uploads", 1, "UP");
    ASSERT_TRUE(zt::write_bytes(up + "/files.bbs", c.before));
    ASSERT_TRUE(tree.add_file(up, "old.zip", "old"));
    ASSERT_TRUE(tree.add_file(up, "new.zip", "new"));
    ASSERT_TRUE(tree.write());
    const zt::run_output r = tree.run_zarno({});
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_EQ(zt::read_bytes(up + "/files.bbs"),
              zt::expected_area_header("Uploads", 1, c.entries, 9) + c.after +
                  "OLD.ZIP [003] Old one\r\n");
  }
}

// The lines of a BBS that keeps one descriptor of files.bbs open for
// writing across runs.
int kept_fd = -1;

// One upload as a BBS of the given kind stores it: the file, then its line.
// false when files.bbs could not be written at all.
bool upload(writer_kind kind, const std::string& area, const std::string& spare, int i) {
  const std::string list = area + "/files.bbs";
  const std::string file = area + "/" + upload_name(i);
  const std::string line = upload_line(i);
  switch (kind) {
    case writer_kind::held_append: {
      // Opened first, written a moment later: a run may replace files.bbs
      // in between.
      const int fd = open(list.c_str(), O_WRONLY | O_APPEND);
      if (fd < 0) return false;
      zt::write_bytes(file, "an upload");
      pause_ms(2);
      const bool ok = write_all(fd, line);
      close(fd);
      return ok;
    }
    case writer_kind::seek_to_end:
    case writer_kind::seek_and_wait: {
      zt::write_bytes(file, "an upload");
      const int fd = open(list.c_str(), O_WRONLY);
      if (fd < 0) return false;
      const bool sought = lseek(fd, 0, SEEK_END) >= 0;
      if (kind == writer_kind::seek_and_wait) pause_ms(200);
      const bool ok = sought && write_all(fd, line);
      close(fd);
      return ok;
    }
    case writer_kind::flock_then_upload: {
      // Locked, checked to be the file in place, then the upload stored and
      // its line appended in two writes.
      const int fd = open_locked_in_place(list);
      if (fd < 0) return false;
      zt::write_bytes(file, "an upload");
      const bool ok = append_in_two_writes(fd, line);
      close(fd);
      return ok;
    }
    case writer_kind::kept_open:
      if (kept_fd < 0) kept_fd = open(list.c_str(), O_WRONLY | O_APPEND);
      zt::write_bytes(file, "an upload");
      return kept_fd >= 0 && write_all(kept_fd, line);
    case writer_kind::under_flock: {
      // Stored before the lock is had: a run may adopt it while the BBS
      // waits for the lock to write its line.
      zt::write_bytes(file, "an upload");
      const int fd = open_locked_in_place(list);
      if (fd < 0) return false;
      const bool ok = append_in_two_writes(fd, line);
      flock(fd, LOCK_UN);
      close(fd);
      return ok;
    }
    case writer_kind::renamed_copy: {
      const std::string copy = spare + "/files.new";
      zt::write_bytes(copy, zt::read_bytes(list) + line);
      zt::write_bytes(file, "an upload");
      return rename(copy.c_str(), list.c_str()) == 0;
    }
  }
  return false;
}

// The BBS as a process of its own, storing `count` uploads a few
// milliseconds apart; as `uid`:`gid` unless 0 (a program of that user, so
// dumpable: the engine of the same user may look at its descriptors).
pid_t start_bbs(writer_kind kind, const std::string& area, const std::string& spare, int count,
                uid_t uid, gid_t gid) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (uid != 0 && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) _exit(9);
  prctl(PR_SET_DUMPABLE, 1);
  for (int i = 0; i < count; ++i) {
    if (!upload(kind, area, spare, i)) _exit(1);
    pause_ms(5 + i % 7);
  }
  _exit(0);
}

class BbsWriters : public ::testing::TestWithParam<std::tuple<writer_kind, layout>> {
 protected:
  zt::run_output run(const std::vector<std::string>& args) const {
    if (programs) return programs->run("zarno", args, tree.setup());
    return tree.run_zarno(args);
  }

  zt::bbs_tree tree;
  std::unique_ptr<zt::bbs_user_programs> programs;  // other_owner: runs as nobody
  uid_t bbs_uid = 0;
  gid_t bbs_gid = 0;
};

TEST_P(BbsWriters, EveryUploadKeepsItsOwnLineWhileRunsFollowEachOther) {
  const auto [kind, how] = GetParam();
  tree.settings.number("KILLDUPES", 1);
  const std::string up = tree.add_area("Uploads", 1, "UP");
  const std::string spare = tree / "bbs_spare";
  ASSERT_TRUE(zt::write_bytes(spare + "/.keep", ""));
  // An area large enough that a run spends a while between reading
  // files.bbs and storing it.
  std::string list;
  for (int e = 0; e < 300; ++e) {
    const std::string name = "F" + std::to_string(1000 + e) + ".ZIP";
    list += name + " [" + std::to_string(e) + "] File " + std::to_string(e) + "\r\n";
    ASSERT_TRUE(tree.add_file(up, name, "file"));
  }
  const std::string files_bbs = up + "/files.bbs";
  ASSERT_TRUE(zt::write_bytes(files_bbs, list));
  ASSERT_TRUE(tree.write());
  zt::tree_owners owners;
  if (!zt::lay_out(how, tree, files_bbs, programs, owners)) {
    ASSERT_NE(how, layout::hard_linked);
    GTEST_SKIP() << "needs root and nobody, daemon and nogroup";
  }
  if (how == layout::other_owner) {
    bbs_uid = owners.nobody;
    bbs_gid = owners.nogroup;
  }

  const int uploads = kind == writer_kind::seek_and_wait ? 20 : 60;
  const pid_t bbs = start_bbs(kind, up, spare, uploads, bbs_uid, bbs_gid);
  ASSERT_GT(bbs, 0);
  int status = 0;
  for (int run_number = 0; run_number < 200 && waitpid(bbs, &status, WNOHANG) == 0; ++run_number) {
    const zt::run_output r = run({"-F", "-D", "-f"});
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  }
  if (waitpid(bbs, &status, WNOHANG) == 0) {
    kill(bbs, SIGKILL);
    waitpid(bbs, &status, 0);
  }
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the BBS stopped";
  const zt::run_output last = run({"-F", "-D"});
  ASSERT_EQ(last.exit_code, 0) << last.out << last.err;

  const std::string now = zt::read_bytes(files_bbs);
  for (int i = 0; i < uploads; ++i) {
    EXPECT_NE(now.find("\r\n" + upload_name(i) + " [000] upload " + std::to_string(i) + "\r\n"),
              std::string::npos)
        << upload_name(i) << " lost its line";
    EXPECT_EQ(now.find(upload_name(i) + " [000] No description"), std::string::npos)
        << upload_name(i) << " kept the engine's guess";
  }
  EXPECT_EQ(now.find('\0'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    EachKindOfWriter, BbsWriters,
    ::testing::Combine(::testing::Values(writer_kind::held_append, writer_kind::seek_to_end,
                                         writer_kind::seek_and_wait, writer_kind::under_flock,
                                         writer_kind::flock_then_upload, writer_kind::renamed_copy,
                                         writer_kind::kept_open),
                       ::testing::Values(layout::plain, layout::hard_linked, layout::other_owner)),
    [](const auto& info) {
      return std::string(kind_name(std::get<0>(info.param))) + "_" +
             layout_name(std::get<1>(info.param));
    });

}  // namespace
