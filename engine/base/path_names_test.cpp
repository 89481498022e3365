/*
 * Checks where paths split into directory and bare name: at either separator, at the last one when
 * both are mixed, after a drive, and not at all.
 */
#include "path_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(file_name_of, after_the_last_separator_of_either_kind) {
  // The directory part is what comes before the name, separator or drive kept.
  const struct {
    const char* path;
    // In every row, dir followed by name spells the path again.
    const char* dir;
    // Empty when the path ends in a separator, as "D:/files/" does.
    const char* name;
  } cases[] = {
      {"D:\\FILES\\A2\\FILES.BBS", "D:\\FILES\\A2\\", "FILES.BBS"},
      {"D:/files/a3/LIST.BBS", "D:/files/a3/", "LIST.BBS"},
      {"D:\\bbs\\files/a5/files.bbs", "D:\\bbs\\files/a5/", "files.bbs"},
      {"D:/bbs/files\\a5\\files.bbs", "D:/bbs/files\\a5\\", "files.bbs"},
      {"D:LIST.BBS", "D:", "LIST.BBS"},
      {"LIST.BBS", "", "LIST.BBS"},
      {"D:\\FILES.NEW\\LIST", "D:\\FILES.NEW\\", "LIST"},
      {"D:/files/", "D:/files/", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(file_name_of(c.path)), c.name) << c.path;
    EXPECT_EQ(std::string(directory_part(c.path)), c.dir) << c.path;
  }
}

}  // namespace
