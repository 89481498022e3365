// A run that cannot write what it must ends with 5 and nothing lost; its
// message then also says why, in the system's words: a full disk, a
// read-only file system. The disks are tiny tmpfs mounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
  // A whole zip archive holding `member`, made with the real zip.
  std::string zip_of(const std::string& member, const std::string& text) {
    const std::string dir = tree / "scratch";
    EXPECT_TRUE(zt::write_bytes(dir + "/" + member, text));
    zt::run_program({"/usr/bin/zip", "-j", "-q", dir + "/out.zip", dir + "/" + member});
    const std::string bytes = zt::read_bytes(dir + "/out.zip");
    std::filesystem::remove_all(dir);
    return bytes;
  }
  // Every name in `dir`, sorted.
  static std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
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

// Whatever keeps the list from its place, the earlier list stays as it was
// (the archive of the last run and its backup), nothing half-made is left
// beside it, and the message says what became of it and why.
TEST_F(FailureReasons, ListOnAReadOnlyDiskOrAFullOne) {
  const std::string last_night = zip_of("FULL.LST", "the list of last night\r\n");
  const std::string night_before = zip_of("FULL.LST", "the list of the night before\r\n");
  const struct {
    const char* what;
    bool read_only_disk;
    bool earlier_lists;  // FULL.ZIP and back/FULL.ZIP from earlier runs
    std::string told;
    const char* packer = "zip -j -q";
  } rows[] = {
      // Found before any area is read.
      {"read-only", true, true,
       "\nZarno: FATAL ERROR:\nUnable to generate 'D:\\lists\\FULL.LST'\n" + read_only},
      // Found only when the archive, packed in the engine's own directory,
      // is to take its place.
      {"full", false, true,
       "\nZarno: Can't store the packed list 'D:\\lists\\FULL.ZIP':\n"
       "the previous archive stays, the list could not be left as text\n" + disk_full},
      {"full, the first list", false, false,
       "\nZarno: Can't store the packed list 'D:\\lists\\FULL.ZIP':\n"
       "there is no archive, the list could not be left as text\n" + disk_full},
      {"full, and the packer fails", false, true,
       "\nZarno: Packing 'D:\\lists\\FULL.LST' into 'D:\\lists\\FULL.ZIP' failed:\n"
       "the previous archive stays, the list could not be left as text\n" + disk_full,
       "false"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    disk.reset();
    std::vector<std::pair<std::string, std::string>> earlier;
    if (row.earlier_lists) earlier = {{"FULL.ZIP", last_night}, {"back/FULL.ZIP", night_before}};
    tree.settings.text("LISTPACKER", row.packer);
    disk_for(tree / "lists", row.read_only_disk, earlier);
    if (IsSkipped()) return;
    const zt::run_output r = run({"-f"});
    EXPECT_EQ(r.exit_code, 5);
    EXPECT_EQ(r.err, row.told);
    std::vector<std::string> names;  // what the disk held before the run
    if (!row.read_only_disk) names.push_back(".diskfill");
    if (row.earlier_lists) names.insert(names.end(), {"FULL.ZIP", "back"});
    EXPECT_EQ(names_in(tree / "lists"), names);
    if (!row.earlier_lists) continue;
    EXPECT_EQ(zt::read_bytes(tree / "lists/FULL.ZIP"), last_night);
    EXPECT_EQ(zt::read_bytes(tree / "lists/back/FULL.ZIP"), night_before);
    EXPECT_EQ(names_in(tree / "lists/back"), std::vector<std::string>{"FULL.ZIP"});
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
