/*
 * Makes two real archives with the zip program, which must be installed, then cuts or extends
 * their bytes and checks which ones still pass.
 */
#include "zip_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "os2base/process.h"

namespace {

namespace fs = std::filesystem;

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void put(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written before the
  // file is read.
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(zip_directory, only_an_archive_with_its_whole_directory_passes) {
  // mkdtemp writes the final name over the X's, so the string must be modifiable.
  std::string pattern = (fs::temp_directory_path() / "zipdir_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string dir = pattern;
  put(dir + "/A.LST", std::string(3000, 'a'));
  put(dir + "/B.LST", "b\r\n");
  // With -z, zip takes the archive comment from standard input, here the text of B.LST.
  ASSERT_TRUE(os2::run_command("cd '" + dir + "' && zip -q whole.zip A.LST B.LST && "
                               "zip -q -z commented.zip A.LST < B.LST").ok());
  const std::string whole = bytes_of(dir + "/whole.zip");
  const std::string commented = bytes_of(dir + "/commented.zip");
  // In the row with data cut away, two entries need at least 2 * (46 + 5) = 102 bytes, with the
  // end record 124; the 120 kept lose the directory's start.
  struct row {
    const char* what;
    std::string bytes;
    bool passes;
  } rows[] = {
      {"whole", whole, true},
      {"with a comment", commented, true},
      {"behind other data", "MZ self-extractor" + whole, true},
      {"end record cut", whole.substr(0, whole.size() - 1), false},
      {"directory cut", whole.substr(0, whole.size() - 40), false},
      {"data cut away in front of the directory",
       whole.substr(0, 100) + whole.substr(whole.size() - 120), false},
      {"comment cut", commented.substr(0, commented.size() - 1), false},
      {"no archive", "half an archive, nothing more", false},
      {"empty", "", false},
  };
  for (const row& r : rows) {
    put(dir + "/FULL.ZIP", r.bytes);
    EXPECT_EQ(has_whole_zip_directory(dir + "/FULL.ZIP"), r.passes) << r.what;
  }
  EXPECT_FALSE(has_whole_zip_directory(dir + "/MISSING.ZIP"));
  fs::remove_all(dir);
}

}  // namespace
