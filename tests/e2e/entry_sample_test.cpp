// The sample BBS: it builds, and the demo's command runs on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bbs_tree.h"

namespace {

TEST(SampleBbs, DemoCommandRunsOnIt) {
  const std::string builder = zt::built_program_dir() + "/make_sample_bbs";
  ASSERT_TRUE(zt::file_exists(builder)) << "make_sample_bbs not built";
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
  // The README's tools at work: 7z finds a File_Id.Diz in mixed case, and
  // clamscan, given the work directory, finds the sample's signature.
  const std::string games = zt::read_bytes(dir / "files/Games/files.bbs");
  EXPECT_NE(games.find("MAZE.ARJ [000] Maze - find the way out\r\n"), std::string::npos) << games;
  const std::string virus_log = zt::read_bytes(dir / "virus.log");
  EXPECT_NE(virus_log.find("Archive TROJAN.ZIP in D:\\FILES\\Games\\ contains virus\r\n"),
            std::string::npos)
      << virus_log;
  EXPECT_EQ(virus_log.find("SNAKE.ZIP"), std::string::npos) << virus_log;
}

// Asked for help, or given an option it does not know, the builder answers
// with its usage and builds nothing.
TEST(SampleBbs, OptionsGetTheUsageAndNoTree) {
  const std::string builder = zt::built_program_dir() + "/make_sample_bbs";
  struct row {
    std::vector<std::string> args;
    int exit_code;
    bool usage_on_stdout;
  };
  const row rows[] = {
      {{"--help"}, 0, true},
      {{"-h"}, 0, true},
      {{"--verbose"}, 2, false},
      {{"-x"}, 2, false},
      {{}, 2, false},
      {{"one", "two"}, 2, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.args.empty() ? "no argument" : r.args[0]);
    zt::temp_dir dir;
    zt::run_setup s;
    s.work_dir = dir.path();
    std::vector<std::string> argv = {builder};
    argv.insert(argv.end(), r.args.begin(), r.args.end());
    auto made = zt::run_program(argv, s);
    EXPECT_EQ(made.exit_code, r.exit_code);
    const std::string& usage = r.usage_on_stdout ? made.out : made.err;
    EXPECT_EQ(usage.rfind("usage: make_sample_bbs <directory>\n", 0), 0u) << made.out << made.err;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "a tree was built";
  }
}

}  // namespace
