#include "os2base/temp_twins.h"

#include <signal.h>

#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/text_files.h"
#include "test_support.h"

namespace {

using os2_test::exists_raw;
using os2_test::in_child;
using os2_test::names_in;
using os2_test::write_raw;

class temp_twins : public os2_test::scratch_dir {};

TEST_F(temp_twins, what_a_killed_writer_leaves_is_removed_and_nothing_else) {
  write_raw(path("FILES.BBS"), "old\r\n");
  write_raw(path(".files.bak.q1w2e3"), "twin of another file");
  write_raw(path(".files.bbs.x"), "not a twin");
  const int killed = in_child([&] {
    os2::text_writer w;
    if (!w.open(path("files.bbs"), os2::text_writer::mode::replace,
                os2::share::deny_read_write))
      return 1;
    w.write("half");
    w.flush();
    raise(SIGKILL);
    return 2;
  });
  ASSERT_EQ(killed, -1);
  const std::string dir = os2::make_twin_dir(path("files.bbs"));
  ASSERT_FALSE(dir.empty());
  write_raw(os2::to_linux(dir) + "/inside/deep", "x");
  ASSERT_EQ(names_in(root).size(), 5u);

  EXPECT_EQ(os2::remove_temp_twins(path("files.bbs")), 2);
  EXPECT_EQ(names_in(root),
            (std::set<std::string>{"FILES.BBS", ".files.bak.q1w2e3", ".files.bbs.x"}));
  EXPECT_EQ(os2::remove_temp_twins(path("files.bbs")), 0);
}

TEST_F(temp_twins, a_copy_in_place_left_unfinished_is_finished_not_removed) {
  write_raw(path("files.bbs"), "half old, half new");
  ASSERT_EQ(link(path("files.bbs").c_str(), path("other.bbs").c_str()), 0);
  write_raw(path(".files.bbs.~ready"), "the whole new content");
  EXPECT_EQ(os2::remove_temp_twins(path("files.bbs")), 0);
  EXPECT_EQ(os2_test::read_raw(path("other.bbs")), "the whole new content");
  EXPECT_EQ(names_in(root), (std::set<std::string>{"files.bbs", "other.bbs"}));
}

TEST_F(temp_twins, a_twin_directory_is_left_alone_by_name_lookups_of_its_target) {
  write_raw(path("full.zip"), "archive");
  const std::string dir = os2::make_twin_dir(path("FULL.ZIP"));
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.substr(0, root.size() + 2), root + "/.");
  EXPECT_EQ(os2::replacement_temporary_of(dir.substr(root.size() + 1), "FULL.ZIP"),
            os2::replacement_temporary::unfinished);
  EXPECT_TRUE(os2::is_directory(dir));
  EXPECT_EQ(os2::to_linux(path("FULL.ZIP")), path("full.zip"));
  // A link inside is removed, its target kept.
  write_raw(path("keep.txt"), "kept");
  ASSERT_EQ(symlink(path("keep.txt").c_str(), (os2::to_linux(dir) + "/link").c_str()), 0);
  EXPECT_EQ(os2::remove_temp_twins(path("FULL.ZIP")), 1);
  EXPECT_FALSE(exists_raw(os2::to_linux(dir)));
  EXPECT_TRUE(exists_raw(path("keep.txt")));
}

}  // namespace
