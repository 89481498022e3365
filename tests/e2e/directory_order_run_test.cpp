// The engine sees a directory in one order on every file system: names
// compared upper-cased, byte by byte, as the BBS's own file system listed
// them. The files are made in the reverse of that order, so a listing in
// creation order (tmpfs) or in hash order (ext4) would show through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bbs_tree.h"
#include "expected_files_bbs.h"

namespace {

TEST(DirectoryOrderRun, NewFilesAreTakenInTheSameOrderOnEveryFileSystem) {
  // In listing order. "FileX" comes before "File_1" because 'X' is below
  // '_' once upper-cased; Game.txt and game.TXT are one name to the BBS,
  // and the first listed is the one it takes.
  const std::vector<std::string> listed = {"Alpha.txt", "BETA.TXT",  "beta2.txt", "FileX.txt",
                                           "File_1.txt", "Game.txt", "game.TXT",  "zip.zip"};
  zt::bbs_tree tree;
  const std::string up = tree.add_area("Uploads", 1, "UP");
  for (auto name = listed.rbegin(); name != listed.rend(); ++name) {
    const std::size_t size = static_cast<std::size_t>(name - listed.rbegin()) + 1;
    ASSERT_TRUE(tree.add_file(up, *name, std::string(size, 'x')));
  }
  ASSERT_TRUE(tree.write());
  const zt::run_output r = tree.run_zarno({"-L"});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;

  EXPECT_EQ(zt::read_bytes(tree / "logfile.znd"),
            "ALPHA.TXT\r\nBETA.TXT\r\nBETA2.TXT\r\nFILEX.TXT\r\nFILE_1.TXT\r\nGAME.TXT\r\n"
            "GAME.TXT\r\nZIP.ZIP\r\n");
  // Sizes 8 down to 1 in listing order; GAME.TXT is Game.txt's 3 bytes.
  EXPECT_EQ(zt::read_bytes(up + "/files.bbs"),
            zt::expected_area_header("Uploads", 1, 7, 8 + 7 + 6 + 5 + 4 + 3 + 1) +
                "ALPHA.TXT [000] No description\r\n"
                "BETA.TXT [000] No description\r\n"
                "BETA2.TXT [000] No description\r\n"
                "FILEX.TXT [000] No description\r\n"
                "FILE_1.TXT [000] No description\r\n"
                "GAME.TXT [000] No description\r\n"
                "ZIP.ZIP [000] No description\r\n");
}

}  // namespace
