// Whether a Linux path is a plain file, a link followed or not.
#include <sys/stat.h>

#include <filesystem>

#include "os2base/file_kind.h"
#include "test_support.h"

namespace {

using os2_test::scratch_dir;

class file_kind : public scratch_dir {};

TEST_F(file_kind, regular_files_with_and_without_links) {
  os2_test::write_raw(path("plain"), "bytes");
  std::filesystem::create_directories(path("dir"));
  // A FIFO exists and is no directory, so this row fails a check that asks only for those two
  // things. An open of it for reading would wait for a writer.
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(path("plain"), path("to_plain"));
  std::filesystem::create_symlink(path("dir"), path("to_dir"));
  // "gone" is never created, so this link exists while its target does not, and both modes must
  // answer false. The row for "gone" itself covers a name with no entry at all.
  std::filesystem::create_symlink(path("gone"), path("dangling"));
  const struct {
    const char* name;
    bool followed;      // is_regular_file with links::followed
    bool not_followed;  // and with links::not_followed
  } rows[] = {
      {"plain", true, true},     {"dir", false, false},      {"fifo", false, false},
      {"to_plain", true, false}, {"to_dir", false, false},   {"dangling", false, false},
      {"gone", false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(os2::is_regular_file(path(r.name), os2::links::followed), r.followed);
    EXPECT_EQ(os2::is_regular_file(path(r.name), os2::links::not_followed), r.not_followed);
  }
  EXPECT_FALSE(os2::is_regular_file("", os2::links::followed));
}

}  // namespace
