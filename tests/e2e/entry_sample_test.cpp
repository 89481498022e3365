// The sample BBS: it builds, and the demo's command runs on it.
#include <gtest/gtest.h>

#include <string>

#include "bbs_tree.h"

namespace {

TEST(SampleBbs, DemoCommandRunsOnIt) {
  const std::string builder = zt::built_program_dir() + "/make_sample_bbs";
  if (!zt::file_exists(builder)) GTEST_SKIP() << "make_sample_bbs not built";
  zt::temp_dir dir;
  auto made = zt::run_program({builder, dir.path()});
  ASSERT_EQ(made.exit_code, 0) << made.err;

  zt::run_setup s;
  s.work_dir = dir.path();
  s.env["USER_INI"] = dir / "user.ini";
  s.env["TMP"] = dir / "tmp";
  s.env["ZARNO_DRIVE_D"] = dir.path();
  auto r = zt::run_program({zt::built_program_dir() + "/zarno", "-v", "-f", "-n", "7", "-S", "-t"}, s);
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("\nAll done\n"), std::string::npos);
  EXPECT_TRUE(zt::file_exists(dir / "files/Games/files.bak"));
  std::string lastrun;
  EXPECT_TRUE(zt::read_profile_key(dir / "zarno/ZARNO.INI", "LASTRUN", lastrun));
}

}  // namespace
