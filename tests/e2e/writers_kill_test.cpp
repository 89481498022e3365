// Runs killed at random moments, the BBS appending a line to files.bbs
// after each kill, as it would in the hours until the next nightly run; the
// areas' files.bbs are plain files or have a second name (written in
// place). After a complete run every line the BBS wrote is there, with its
// description, and none of the engine's own files is listed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bbs_tree.h"

namespace {

constexpr int area_count = 3;
constexpr int kills = 24;

std::vector<std::string> build_tree(zt::bbs_tree& tree, bool hard_linked) {
  tree.settings.number("MULTILINE", 1);
  std::vector<std::string> lists;
  for (int a = 0; a < area_count; ++a) {
    const std::string dir =
        tree.add_area("Area " + std::to_string(a), static_cast<std::int16_t>(a + 1),
                      "AREA" + std::to_string(a));
    std::string list;
    for (int e = 0; e < 400; ++e) {
      const std::string name = "F" + std::to_string(1000 + e) + ".ZIP";
      list += name + " [" + std::to_string(e) + "] " + std::string(60, char('a' + e % 26)) +
              "\r\n +" + std::string(60, 'x') + "\r\n";
      tree.add_file(dir, name, "z");
    }
    for (int u = 0; u < 10; ++u) tree.add_file(dir, "up" + std::to_string(u) + ".txt", "u");
    zt::write_bytes(dir + "/files.bbs", list);
    if (hard_linked) link((dir + "/files.bbs").c_str(), (tree / ("list" + std::to_string(a))).c_str());
    lists.push_back(dir + "/files.bbs");
  }
  return lists;
}

// Starts zarno and kills it after `delay`.
void run_and_kill(const zt::bbs_tree& tree, std::chrono::microseconds delay) {
  zt::running_program run;
  zt::run_setup setup = tree.setup();
  setup.own_process_group = true;
  ASSERT_TRUE(run.start({tree.zarno_path()}, setup));
  usleep(static_cast<useconds_t>(delay.count()));
  run.kill_group();
}

void append(const std::string& path, const std::string& line) {
  FILE* f = std::fopen(path.c_str(), "ab");
  ASSERT_NE(f, nullptr);
  std::fputs(line.c_str(), f);
  std::fclose(f);
}

class WritersKill : public ::testing::TestWithParam<bool> {};

TEST_P(WritersKill, LinesAppendedBetweenKilledRunsAreAllKept) {
  zt::bbs_tree tree;
  const std::vector<std::string> lists = build_tree(tree, GetParam());
  ASSERT_TRUE(tree.write());
  // How long a whole run takes here: the kills fall anywhere within it.
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(tree.run_zarno({}).exit_code, 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);
  std::mt19937 random(7);
  for (int k = 0; k < kills; ++k) {
    run_and_kill(tree, std::chrono::microseconds(random() % (whole.count() + 1)));
    char name[16];
    std::snprintf(name, sizeof name, "LATE%02d.TXT", k);
    append(lists[static_cast<std::size_t>(k) % lists.size()],
           std::string(name) + " Appended after kill " + std::to_string(k) + "\r\n");
  }
  ASSERT_EQ(tree.run_zarno({}).exit_code, 0);
  std::string all;
  for (const std::string& list : lists) all += zt::read_bytes(list);
  for (int k = 0; k < kills; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "LATE%02d.TXT", k);
    EXPECT_NE(all.find("\r\n" + std::string(name) + " [000] Appended after kill " +
                       std::to_string(k) + "\r\n"),
              std::string::npos)
        << name;
  }
  EXPECT_EQ(all.find("FILES.BBS."), std::string::npos);
  EXPECT_EQ(all.find('\0'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(PlainAndHardLinked, WritersKill, ::testing::Values(false, true),
                         [](const auto& info) {
                           return std::string(info.param ? "hard_linked" : "plain");
                         });

}  // namespace
