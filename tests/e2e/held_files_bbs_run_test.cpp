// BBS processes that hold files.bbs open while a run works its area: a
// node that keeps one descriptor open for writing across runs, and (run as
// the BBS's user, files.bbs of another owner) a node that opened it before
// the run while another opens it in the middle of the area, seeks to its
// end and writes seconds later, also when the first one closed it before
// and neither is a process the engine may look at. Every line they write
// stays in files.bbs.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "bbs_node.h"
#include "bbs_tree.h"
#include "files_bbs_layouts.h"
#include "made_archives.h"
#include "other_user.h"
#include "tree_owners.h"

namespace {

using zt::layout;
using zt::layout_name;
using zt::write_all;
using node = zt::bbs_node;

class HeldFilesBbs : public ::testing::TestWithParam<layout> {
 protected:
  void SetUp() override {
    up = tree.add_area("Uploads", 1, "UP");
    list = up + "/files.bbs";
    mark = tree / "testing";
    // The archive tester marks that the engine is in the middle of the
    // area, and takes a second.
    const std::string tester = tree / "tester.sh";
    zt::write_bytes(tester, "touch '" + mark + "'\nsleep 1\n");
    tree.settings.text("ZIPTST", "sh " + tester);
    tree.settings.number("ARCTEST", 1);
  }

  bool prepare(const std::string& files_bbs) {
    if (!zt::write_bytes(list, files_bbs) || !tree.write()) return false;
    zt::tree_owners owners;
    if (!zt::lay_out(GetParam(), tree, list, programs, owners)) return false;
    if (GetParam() == layout::other_owner) {
      node_uid = owners.nobody;
      node_gid = owners.nogroup;
      owner_uid = owners.daemon;
    }
    return true;
  }

  zt::run_output run() const {
    if (programs) return programs->run("zarno", {}, tree.setup());
    return tree.run_zarno({});
  }

  // A node runs as the engine's user where the engine runs as the BBS's
  // user, so that the engine may see its descriptors, as it sees its own
  // user's.
  void start(node& n, const std::function<bool(node&)>& steps) const {
    n.start(steps, node_uid, node_gid);
  }
  // A node of files.bbs's owner, which the engine run as the BBS's user
  // cannot look at.
  void start_as_owner(node& n, const std::function<bool(node&)>& steps) const {
    n.start(steps, owner_uid, node_gid);
  }

  static bool wait_for(const std::string& marker) {
    for (int waited_ms = 0; !zt::file_exists(marker); ++waited_ms) {
      if (waited_ms > 60000) return false;
      usleep(1000);
    }
    return true;
  }
  bool wait_for_mark() const { return wait_for(mark); }

  zt::bbs_tree tree;
  std::string up, list, mark;
  std::unique_ptr<zt::bbs_user_programs> programs;  // other_owner: runs as nobody
  uid_t node_uid = 0;
  gid_t node_gid = 0;
  uid_t owner_uid = 0;
};

// A node keeps files.bbs open for writing across a run and appends its
// line after it: the run leaves the area as it is, says so, and the line
// is in files.bbs for the next run.
TEST_P(HeldFilesBbs, ALineAppendedThroughADescriptorHeldAcrossARunIsKept) {
  PREPARE_OR_SKIP("OLD.ZIP [3] Old one\r\n");
  ASSERT_TRUE(zt::write_bytes(up + "/old.zip", "old"));
  const std::string upload = up + "/held.zip";
  node holder;
  start(holder, [&](node& self) {
    const int fd = open(list.c_str(), O_WRONLY | O_APPEND);
    self.tell();
    self.await();
    const bool ok = fd >= 0 && zt::write_bytes(upload, "held") &&
                    write_all(fd, "HELD.ZIP Appended by a node that held it\r\n");
    close(fd);
    return ok;
  });
  ASSERT_TRUE(holder.heard());
  const zt::run_output held = run();
  holder.go();
  ASSERT_EQ(holder.finish(), 0);
  ASSERT_EQ(held.exit_code, 0) << held.out << held.err;
  EXPECT_NE(held.err.find("files.bbs"), std::string::npos) << held.err;
  const zt::run_output next = run();
  ASSERT_EQ(next.exit_code, 0) << next.out << next.err;
  const std::string now = zt::read_bytes(list);
  EXPECT_NE(now.find("\r\nHELD.ZIP [000] Appended by a node that held it\r\n"), std::string::npos)
      << now;
  EXPECT_NE(now.find("\r\nOLD.ZIP [003] Old one\r\n"), std::string::npos) << now;
}

// One node has files.bbs open for reading from before the run until after
// it; another opens it while the area is worked, seeks to its end and
// writes three seconds later. (Held for writing from before the run, the
// area is left alone at once: the test above.)
TEST_P(HeldFilesBbs, ALineWrittenLongAfterItsNodeSoughtTheEndIsKept) {
  PREPARE_OR_SKIP("OLD.ZIP [3] Old one\r\n");
  ASSERT_TRUE(zt::write_bytes(up + "/old.zip", "old"));
  ASSERT_TRUE(zt::write_bytes(up + "/slow.zip", "slow"));
  node early, late;
  start(early, [&](node& self) {
    const int fd = open(list.c_str(), O_RDONLY);
    self.tell();
    self.await();
    close(fd);
    return fd >= 0;
  });
  ASSERT_TRUE(early.heard());
  start(late, [&](node& self) {
    if (!wait_for_mark()) return false;
    const int fd = open(list.c_str(), O_WRONLY);
    const bool sought = fd >= 0 && lseek(fd, 0, SEEK_END) >= 0;
    self.tell();
    sleep(3);
    const bool ok = sought && write_all(fd, "SLOW.ZIP Its node's own description\r\n");
    close(fd);
    return ok;
  });
  const zt::run_output first = run();
  ASSERT_TRUE(late.heard());
  ASSERT_EQ(late.finish(), 0);
  early.go();
  ASSERT_EQ(early.finish(), 0);
  ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
  const zt::run_output next = run();
  ASSERT_EQ(next.exit_code, 0) << next.out << next.err;
  const std::string now = zt::read_bytes(list);
  EXPECT_NE(now.find("\r\nSLOW.ZIP [000] Its node's own description\r\n"), std::string::npos)
      << now;
  EXPECT_EQ(now.find("No description"), std::string::npos) << now;
  EXPECT_EQ(now.find('\0'), std::string::npos) << now;
}

// A node of files.bbs's owner holds it open from before the run and closes
// it while the run scans an upload; another then opens it, seeks to its
// end and writes once the run is over. The first one's close is no close
// of the second one's open.
TEST_P(HeldFilesBbs, ALineOfANodeThatOpensOnceAnEarlierOneClosedIsKept) {
  // The virus scanner marks that it runs, and holds the engine there until
  // the test lets it go.
  const std::string go = tree / "go";
  const std::string scanner = tree / "scanner.sh";
  zt::write_bytes(scanner, "touch '" + mark + "'\ni=0\nwhile [ ! -e '" + go +
                               "' ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done\n");
  tree.settings.number("ARCTEST", 0);
  tree.settings.number("VIRCHK", 1);
  tree.settings.text("VIRSCAN", "sh " + scanner);
  PREPARE_OR_SKIP("OLD.ZIP [3] Old one\r\n");
  ASSERT_TRUE(zt::write_bytes(up + "/old.zip", "old"));
  ASSERT_TRUE(zt::write_bytes(up + "/late.zip", zt::zip_of("readme.txt", "late")));
  node early, late;
  start_as_owner(early, [&](node& self) {
    const int fd = open(list.c_str(), O_RDONLY);
    self.tell();
    self.await();
    close(fd);
    self.tell();
    return fd >= 0;
  });
  ASSERT_TRUE(early.heard());
  zt::run_output first;
  std::thread running([&] { first = run(); });
  const bool scanning = wait_for_mark();
  early.go();
  const bool closed = early.heard();
  start_as_owner(late, [&](node& self) {
    const int fd = open(list.c_str(), O_WRONLY);
    const bool sought = fd >= 0 && lseek(fd, 0, SEEK_END) >= 0;
    self.tell();
    self.await();
    const bool ok = sought && write_all(fd, "LATE.ZIP Its node's own description\r\n");
    close(fd);
    return ok;
  });
  const bool opened = late.heard();
  zt::write_bytes(go, "");
  running.join();
  late.go();
  ASSERT_TRUE(scanning && closed && opened);
  ASSERT_EQ(late.finish(), 0);
  ASSERT_EQ(early.finish(), 0);
  ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
  const zt::run_output next = run();
  ASSERT_EQ(next.exit_code, 0) << next.out << next.err;
  const std::string now = zt::read_bytes(list);
  EXPECT_NE(now.find("\r\nLATE.ZIP [000] Its node's own description\r\n"), std::string::npos)
      << now;
  EXPECT_NE(now.find("\r\nOLD.ZIP [003] Old one\r\n"), std::string::npos) << now;
  EXPECT_EQ(now.find("No description"), std::string::npos) << now;
  EXPECT_EQ(now.find('\0'), std::string::npos) << now;
}

INSTANTIATE_TEST_SUITE_P(EachWayOfStoring, HeldFilesBbs,
                         ::testing::Values(layout::plain, layout::hard_linked,
                                           layout::other_owner),
                         [](const auto& info) { return std::string(layout_name(info.param)); });

}  // namespace
