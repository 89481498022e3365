// A run killed with SIGKILL at several points of its work: every files.bbs
// must afterwards be either the old or the new complete file, and the next
// run must finish the work as if nothing had happened.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bbs_tree.h"

extern char** environ;

namespace {

constexpr int area_count = 6;
constexpr int entries_per_area = 250;

// Areas with long descriptions and a few uploads each, so that reading,
// adopting and writing all take a share of the run.
std::vector<std::string> build_tree(zt::bbs_tree& tree, std::vector<std::string>& old_lists) {
  tree.settings.number("VERBOSE", 1);
  tree.settings.number("MULTILINE", 1);
  tree.settings.character("DESCSEP", '|');
  std::vector<std::string> dirs;
  for (int a = 0; a < area_count; ++a) {
    const std::string dir =
        tree.add_area("Area " + std::to_string(a), static_cast<std::int16_t>(a + 1),
                      "AREA" + std::to_string(a));
    std::string list;
    for (int e = 0; e < entries_per_area; ++e) {
      const std::string name = "F" + std::to_string(1000 + e) + ".ZIP";
      list += name + " [" + std::to_string(e) + "] " + std::string(70, char('a' + e % 26)) +
              "\r\n +" + std::string(70, 'x') + "\r\n +" + std::string(70, 'y') + "\r\n";
      tree.add_file(dir, name, std::string(e % 7 + 1, 'z'));
    }
    for (int u = 0; u < 20; ++u) tree.add_file(dir, "up" + std::to_string(u) + ".lzh", "u");
    zt::write_bytes(dir + "/files.bbs", list);
    old_lists.push_back(list);
    dirs.push_back(dir);
  }
  return dirs;
}

std::vector<std::string> environment_for(const zt::run_setup& setup) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text(*entry);
    if (setup.env.find(text.substr(0, text.find('='))) == setup.env.end()) env.push_back(text);
  }
  for (const auto& [name, value] : setup.env) {
    if (value) env.push_back(name + "=" + *value);
  }
  return env;
}

// Starts zarno with its standard output in a small pipe, lets it print
// `bytes` bytes (it blocks on the full pipe meanwhile) and kills it.
void run_and_kill_after(const zt::bbs_tree& tree, std::size_t bytes) {
  const zt::run_setup setup = tree.setup();
  std::vector<std::string> env = environment_for(setup);
  std::vector<char*> env_ptrs;
  for (std::string& e : env) env_ptrs.push_back(e.data());
  env_ptrs.push_back(nullptr);
  std::string program = tree.zarno_path();
  char* argv[] = {program.data(), nullptr};

  int out[2];
  ASSERT_EQ(pipe(out), 0);
  fcntl(out[0], F_SETPIPE_SZ, 4096);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(out[1], 1);
    dup2(null, 2);
    close(out[0]);
    if (chdir(setup.work_dir.c_str()) != 0) _exit(127);
    execve(argv[0], argv, env_ptrs.data());
    _exit(127);
  }
  close(out[1]);
  char buffer[512];
  std::size_t seen = 0;
  while (seen < bytes) {
    const ssize_t n = read(out[0], buffer, std::min(sizeof buffer, bytes - seen));
    if (n <= 0) break;
    seen += static_cast<std::size_t>(n);
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(out[0]);
}

TEST(AreasKill, EveryFilesBbsIsOldOrNewAfterAKill) {
  zt::bbs_tree reference;
  std::vector<std::string> old_lists;
  const std::vector<std::string> reference_dirs = build_tree(reference, old_lists);
  ASSERT_TRUE(reference.write());
  const zt::run_output complete = reference.run_zarno({});
  ASSERT_EQ(complete.exit_code, 0) << complete.err;
  std::vector<std::string> new_lists;
  for (const std::string& dir : reference_dirs) {
    new_lists.push_back(zt::read_bytes(dir + "/files.bbs"));
    ASSERT_NE(new_lists.back(), old_lists[new_lists.size() - 1]);
  }

  for (int point = 1; point < 10; ++point) {
    SCOPED_TRACE("killed at " + std::to_string(point) + "/10 of the output");
    zt::bbs_tree tree;
    std::vector<std::string> unused;
    const std::vector<std::string> dirs = build_tree(tree, unused);
    ASSERT_TRUE(tree.write());
    run_and_kill_after(tree, complete.out.size() * point / 10);
    for (std::size_t a = 0; a < dirs.size(); ++a) {
      const std::string now = zt::read_bytes(dirs[a] + "/files.bbs");
      EXPECT_TRUE(now == old_lists[a] || now == new_lists[a]) << "area " << a;
    }
    // The next run finishes the work; what the killed run left half done
    // is not taken for an upload.
    const zt::run_output again = tree.run_zarno({});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    for (std::size_t a = 0; a < dirs.size(); ++a) {
      EXPECT_EQ(zt::read_bytes(dirs[a] + "/files.bbs"), new_lists[a]) << "area " << a;
    }
  }
}

}  // namespace
