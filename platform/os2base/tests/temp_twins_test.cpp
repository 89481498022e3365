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

TEST(temp_twin_names, only_the_exact_pattern_counts) {
  const struct {
    const char* name;
    bool twin;
  } rows[] = {
      {".files.bbs.a1B2c3", true},   {".FILES.BBS.zzzzzz", true},  {".files.bbs.a1b2c", false},
      {".files.bbs.a1b2c3d", false}, {".files.bbs.a1b2-3", false}, {"files.bbs.a1b2c3", false},
      {".files.bak.a1b2c3", false},  {".files.bbsXa1b2c3", false}, {".files.bbs", false},
  };
  for (const auto& r : rows) EXPECT_EQ(os2::is_temp_twin(r.name, "files.bbs"), r.twin) << r.name;
  EXPECT_FALSE(os2::is_temp_twin("..a1b2c3", ""));
}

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

TEST_F(temp_twins, a_twin_directory_is_left_alone_by_name_lookups_of_its_target) {
  write_raw(path("full.zip"), "archive");
  const std::string dir = os2::make_twin_dir(path("FULL.ZIP"));
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.substr(0, root.size() + 2), root + "/.");
  EXPECT_TRUE(os2::is_temp_twin(dir.substr(root.size() + 1), "full.zip"));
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
