// A drive letter without a path, or with a relative one, names the current
// directory of that drive: "-P C:" works the directory the engine was
// started in, never the root of C:.
#include <gtest/gtest.h>

#include <string>

#include "bbs_tree.h"
#include "expected_files_bbs.h"

namespace {

TEST(DriveLetterRun, AnExtraDirectoryGivenByDriveIsBelowItsCurrentDirectory) {
  struct row {
    const char* given;
    const char* dir;    // below the tree, where files.bbs must be written
    const char* entry;  // the one file there, as listed
    int bytes;          // its size
  } rows[] = {
      {"C:", "start", "TOOL.EXE", 2},
      {"C:sub", "start/sub", "PART.TXT", 3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.given);
    zt::bbs_tree tree;
    ASSERT_TRUE(tree.add_file(tree / "start", "tool.exe", "12"));
    ASSERT_TRUE(tree.add_file(tree / "start/sub", "part.txt", "123"));
    ASSERT_TRUE(tree.write());
    // C: is the tree here, so that a run that took the root of C: would
    // write into the tree and not into the machine's root.
    zt::run_setup s = tree.setup();
    s.env["ZARNO_DRIVE_C"] = tree.root();
    s.env["TMP"] = "D:\\tmp";
    s.work_dir = tree / "start";

    const zt::run_output result = tree.run_zarno({"-P", r.given}, s);
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
    EXPECT_EQ(zt::read_bytes(tree / (std::string(r.dir) + "/files.bbs")),
              zt::expected_path_header(r.given, 1, r.bytes) + r.entry +
                  " [000] No description\r\n");
    EXPECT_FALSE(zt::file_exists(tree / "files.bbs"));
  }
}

}  // namespace
