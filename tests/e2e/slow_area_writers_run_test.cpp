// A BBS writes files.bbs while a slow archive tester holds the engine in
// the middle of an area, on every way the engine stores files.bbs: renamed
// into place, written in place into a file with several names (as root),
// and written in place into a file of another user of the BBS's group (as
// that group's engine user, who cannot give a file away). The line the
// BBS wrote is in files.bbs afterwards, whole.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bbs_tree.h"
#include "files_bbs_layouts.h"
#include "other_user.h"
#include "tree_owners.h"

namespace fs = std::filesystem;

namespace {

using zt::layout;
using zt::layout_name;
using zt::write_all;

void pause_ms(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

// One area whose first upload the archive tester holds until the BBS has
// opened files.bbs (or 30 s have passed); it leaves a mark when it starts
// and another when it ends.
class SlowArea : public ::testing::TestWithParam<layout> {
 protected:
  void SetUp() override {
    up = tree.add_area("Uploads", 1, "UP");
    list = up + "/files.bbs";
    mark = tree / "testing";
    opened = tree / "opened";
    tested = tree / "tested";
    const std::string tester = tree / "tester.sh";
    zt::write_bytes(tester, "[ -e '" + mark + "' ] && exit 0\ntouch '" + mark +
                                "'\ni=0\nwhile [ ! -e '" + opened +
                                "' ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done\ntouch '" +
                                tested + "'\n");
    tree.settings.text("ZIPTST", "sh " + tester);
    tree.settings.number("ARCTEST", 1);
  }

  // Writes the tree with files.bbs as given, laid out as the test's
  // parameter says. false (with a skip) when this machine cannot.
  bool prepare(const std::string& files_bbs) {
    if (!zt::write_bytes(list, files_bbs) || !tree.write()) return false;
    zt::tree_owners owners;
    return zt::lay_out(GetParam(), tree, list, programs, owners);
  }

  zt::run_output run() const {
    if (programs) return programs->run("zarno", {}, tree.setup());
    return tree.run_zarno({});
  }

  // Starts a BBS process that waits for the tester's mark, then does
  // `write_line` with files.bbs; its exit status tells whether it could.
  pid_t bbs_once_testing(const std::function<bool(const std::string&)>& write_line) const {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (!wait_for(mark)) _exit(2);
    _exit(write_line(list) ? 0 : 1);
  }
  // The BBS has files.bbs open: the tester lets the engine go on.
  void say_opened() const { zt::write_bytes(opened, ""); }
  static bool wait_for(const std::string& marker) {
    for (int waited = 0; !zt::file_exists(marker); ++waited) {
      if (waited > 30000) return false;
      pause_ms(1);
    }
    return true;
  }

  void expect_held_line_kept(bool seek);

  zt::bbs_tree tree;
  std::string up, list, mark, opened, tested;
  std::unique_ptr<zt::bbs_user_programs> programs;  // other_owner: runs as nobody
};

// The BBS opens files.bbs, waits for its exclusive flock (which the engine
// holds shared while it works the area), seeks to the end and writes.
TEST_P(SlowArea, ALineWrittenUnderAFlockTheEngineHeldIsKept) {
  PREPARE_OR_SKIP("OLD.ZIP [3] Old one\r\n");
  ASSERT_TRUE(zt::write_bytes(up + "/flocked.zip", "flocked"));
  const pid_t bbs = bbs_once_testing([this](const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY);
    say_opened();
    const bool ok = fd >= 0 && flock(fd, LOCK_EX) == 0 && lseek(fd, 0, SEEK_END) >= 0 &&
                    write_all(fd, "FLOCKED.ZIP Written under flock\r\n");
    close(fd);
    return ok;
  });
  const zt::run_output r = run();
  int status = 0;
  waitpid(bbs, &status, 0);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(run().exit_code, 0);
  const std::string now = zt::read_bytes(list);
  EXPECT_NE(now.find("\r\nFLOCKED.ZIP [000] Written under flock\r\n"), std::string::npos) << now;
  EXPECT_EQ(now.find("No description"), std::string::npos) << now;
}

// The BBS opens files.bbs before the engine stores it (while the tester
// holds the engine) and writes its line once the tester has ended,
// appending or at the end it sought on opening.
void SlowArea::expect_held_line_kept(bool seek) {
  PREPARE_OR_SKIP("OLD.ZIP [3] Old one\r\nGONE.ZIP [1] not there any more\r\n");
  ASSERT_TRUE(zt::write_bytes(up + "/held.zip", "held"));
  const pid_t bbs = bbs_once_testing([this, seek](const std::string& path) {
    const int fd = open(path.c_str(), seek ? O_WRONLY : O_WRONLY | O_APPEND);
    const bool sought = fd >= 0 && (!seek || lseek(fd, 0, SEEK_END) >= 0);
    say_opened();
    const bool ok = sought && wait_for(tested) && write_all(fd, "HELD.ZIP Held open a moment\r\n");
    close(fd);
    return ok;
  });
  const zt::run_output r = run();
  int status = 0;
  waitpid(bbs, &status, 0);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(run().exit_code, 0);
  const std::string now = zt::read_bytes(list);
  EXPECT_NE(now.find("\r\nHELD.ZIP [000] Held open a moment\r\n"), std::string::npos) << now;
  EXPECT_NE(now.find("\r\nGONE.ZIP [001] not there any more\r\n"), std::string::npos) << now;
  EXPECT_EQ(now.find("No description"), std::string::npos) << now;
  EXPECT_EQ(now.find('\0'), std::string::npos) << now;
}

TEST_P(SlowArea, ALineWrittenAtTheEndSoughtAMomentBeforeIsKeptWhole) {
  expect_held_line_kept(true);
}

TEST_P(SlowArea, ALineAppendedThroughAFileHeldOpenAMomentIsKept) {
  expect_held_line_kept(false);
}

INSTANTIATE_TEST_SUITE_P(EachWayOfStoring, SlowArea,
                         ::testing::Values(layout::plain, layout::hard_linked,
                                           layout::other_owner),
                         [](const auto& info) { return std::string(layout_name(info.param)); });

}  // namespace
