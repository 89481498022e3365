// A run that cannot write what it must ends with 5 and nothing lost; its
// message then also says why, in the system's words: a full disk, a
// read-only file system. The disks are tiny tmpfs mounts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bbs_tree.h"
#include "small_disk.h"

namespace {

const std::string disk_full = "Reason: the disk is full\n";
const std::string read_only = "Reason: the file system is read-only\n";

class FailureReasons : public testing::Test {
 protected:
  void SetUp() override {
    area = tree.add_area("Uploads", 1, "UP");
    tree.settings.text("VIRLOG", "D:\\log\\virus.log");
    ASSERT_TRUE(zt::make_dirs(tree / "log"));
  }
  // Puts `dir` of the tree on a disk of its own, made full or read-only
  // after `content` was written into it (names relative to the disk).
  void disk_for(const std::string& dir, bool read_only_disk,
                const std::vector<std::pair<std::string, std::string>>& content = {}) {
    disk = std::make_unique<zt::small_disk>(dir, 256);
    if (!disk->mounted()) GTEST_SKIP() << disk->failure();
    for (const auto& [name, bytes] : content) ASSERT_TRUE(zt::write_bytes(dir + "/" + name, bytes));
    ASSERT_TRUE(read_only_disk ? disk->make_read_only() : disk->fill());
  }
  zt::run_output run(const std::vector<std::string>& args) {
    EXPECT_TRUE(tree.write());
    return tree.run_zarno(args);
  }

  zt::bbs_tree tree;
  std::string area;
  std::unique_ptr<zt::small_disk> disk;  // unmounted before the tree goes
};

TEST_F(FailureReasons, FilesBbsOnAFullDisk) {
  const std::string old_list = "GAME.ZIP [001] A game\r\n";
  disk_for(area, false, {{"files.bbs", old_list}, {"game.zip", "a game"}, {"new.txt", "new"}});
  if (IsSkipped()) return;
  const zt::run_output r = run({});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_NE(r.err.find("Can't create new files.bbs\nAreapath: D:\\FILES\\UP\\\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.substr(r.err.size() - disk_full.size()), disk_full) << r.err;
  EXPECT_EQ(zt::read_bytes(area + "/files.bbs"), old_list);
}

TEST_F(FailureReasons, ListOnAReadOnlyDiskOrAFullOne) {
  for (const bool read_only_disk : {true, false}) {
    SCOPED_TRACE(read_only_disk ? "read-only" : "full");
    disk.reset();
    disk_for(tree / "lists", read_only_disk, {{"FULL.ZIP", "old archive"}});
    if (IsSkipped()) return;
    const zt::run_output r = run({"-f"});
    EXPECT_EQ(r.exit_code, 5);
    // A read-only list directory is found before any area is read; a full
    // one only when the archive, packed in the engine's own directory, is
    // to take its place.
    const std::string message =
        read_only_disk
            ? "\nZarno: FATAL ERROR:\nUnable to generate 'D:\\lists\\FULL.LST'\n" + read_only
            : "Zarno: Packing 'D:\\lists\\FULL.LST' into 'D:\\lists\\FULL.ZIP' failed:\n"
              "the previous archive stays";
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(zt::read_bytes(tree / "lists/FULL.ZIP"), "old archive");
  }
}

TEST_F(FailureReasons, RunLogOnAReadOnlyDisk) {
  disk_for(tree / "log", true);
  if (IsSkipped()) return;
  const zt::run_output r = run({});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.err, "\nZarno: FATAL ERROR:\nCan't generate virusreport (D:\\log\\virus.log) !\n" +
                       read_only);
}

}  // namespace
