#include "path_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(file_name_of, after_the_last_separator_of_either_kind) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"D:\\FILES\\A2\\FILES.BBS", "FILES.BBS"},
      {"D:/files/a3/LIST.BBS", "LIST.BBS"},
      {"D:\\bbs\\files/a5/files.bbs", "files.bbs"},
      {"D:/bbs/files\\a5\\files.bbs", "files.bbs"},
      {"D:LIST.BBS", "LIST.BBS"},
      {"LIST.BBS", "LIST.BBS"},
      {"D:\\FILES.NEW\\LIST", "LIST"},
      {"D:/files/", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(file_name_of(c.path)), c.name) << c.path;
  }
}

}  // namespace
