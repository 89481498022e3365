// Runs of the real engine over areas holding a FIFO or a link to a device
// where a file belongs. Without care such a file hangs the run (a FIFO
// blocks in open) or floods the disk (/dev/zero never ends). These tests
// run under a ctest TIMEOUT, so a hang fails them.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bbs_tree.h"
#include "expected_files_bbs.h"

namespace fs = std::filesystem;

namespace {

struct special_file {
  const char* what;
  std::function<int(const std::string& path)> make;
};

const special_file specials[] = {
    {"FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0644); }},
    {"link to /dev/zero", [](const std::string& path) { return symlink("/dev/zero", path.c_str()); }},
};

bool is_empty_dir(const std::string& dir) { return fs::is_empty(dir); }

TEST(NonRegularFilesRun, AFilesBbsThatIsNoRegularFileLeavesTheAreaAsItIs) {
  for (const special_file& special : specials) {
    SCOPED_TRACE(special.what);
    zt::bbs_tree tree;
    const std::string up = tree.add_area("Uploads", 1, "UP");
    const std::string other = tree.add_area("Other", 2, "OTHER");
    ASSERT_EQ(special.make(up + "/files.bbs"), 0);
    tree.add_file(up, "a.zip", "1");
    tree.add_file(other, "b.zip", "12");
    ASSERT_TRUE(tree.write());

    const zt::run_output r = tree.run_zarno({});
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(r.err.find("can't read D:\\FILES\\UP\\files.bbs, area left as it is"),
              std::string::npos)
        << r.err;
    const fs::file_status kept = fs::symlink_status(up + "/files.bbs");
    EXPECT_TRUE(fs::is_fifo(kept) || fs::is_symlink(kept));
    EXPECT_FALSE(zt::file_exists(up + "/files.bak"));
    EXPECT_EQ(zt::read_bytes(other + "/files.bbs"),
              zt::expected_area_header("Other", 2, 1, 2) + "B.ZIP [000] No description\r\n");
  }
}

// With every step that opens an upload switched on: the virus check copies
// it, the archive test runs a tool on it, the description finder copies it,
// and the picture information reads a file that files.bbs lists.
TEST(NonRegularFilesRun, UploadsThatAreNoRegularFilesAreNotAdopted) {
  zt::bbs_tree tree;
  for (const char* key : {"ADOPTID", "VIRCHK", "ARCTEST", "CHKID", "PICTST"}) {
    tree.settings.number(key, 1);
  }
  const std::string up = tree.add_area("Uploads", 1, "UP");
  const std::string extra = tree / "extra";
  ASSERT_TRUE(zt::make_dirs(extra));
  ASSERT_EQ(specials[0].make(up + "/pipe.zip"), 0);
  ASSERT_EQ(specials[1].make(up + "/zero.arj"), 0);
  ASSERT_EQ(specials[0].make(up + "/listed.gif"), 0);
  ASSERT_EQ(specials[0].make(extra + "/pipe.zip"), 0);
  ASSERT_EQ(specials[1].make(extra + "/zero.gif"), 0);
  tree.add_file(up, "ok.txt", "text");
  tree.add_file(extra, "tool.exe", "12");
  ASSERT_TRUE(zt::write_bytes(up + "/files.bbs", "LISTED.GIF [2] A pipe listed\r\n"));
  ASSERT_TRUE(tree.write());

  const zt::run_output r = tree.run_zarno({"-L", "-I", "-P", "D:\\extra"});
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(zt::read_bytes(up + "/files.bbs"),
            zt::expected_area_header("Uploads", 1, 2, 4) +
                "LISTED.GIF [002] A pipe listed\r\nOK.TXT [000] No description\r\n");
  EXPECT_EQ(zt::read_bytes(extra + "/files.bbs"),
            zt::expected_path_header("D:\\extra", 1, 2) + "TOOL.EXE [000] No description\r\n");
  // The file log names the files of the area only.
  EXPECT_EQ(zt::read_bytes(tree / "logfile.znd"), "OK.TXT\r\n");
  EXPECT_TRUE(fs::is_fifo(up + "/pipe.zip"));
  EXPECT_TRUE(is_empty_dir(tree / "work"));
  EXPECT_TRUE(is_empty_dir(tree / "bad"));
}

// The settings profile is read before any area: in its place a FIFO or a
// device ends the run with 5 instead of waiting for ever or reading /dev/zero.
TEST(NonRegularFilesRun, ASettingsProfileThatIsNoRegularFileEndsTheRun) {
  for (const special_file& special : specials) {
    SCOPED_TRACE(special.what);
    zt::bbs_tree tree;
    const std::string up = tree.add_area("Uploads", 1, "UP");
    tree.add_file(up, "a.zip", "1");
    ASSERT_TRUE(tree.write());
    ASSERT_TRUE(fs::remove(tree.ini_path()));
    ASSERT_EQ(special.make(tree.ini_path()), 0);

    const zt::run_output r = tree.run_zarno({});
    EXPECT_EQ(r.exit_code, 5) << r.out << r.err;
    EXPECT_FALSE(zt::file_exists(up + "/files.bbs"));
  }
}

}  // namespace
