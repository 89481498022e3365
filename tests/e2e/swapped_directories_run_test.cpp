// Runs of the real engine as root over a tree the BBS's user owns, in which
// that user exchanges (renameat2 RENAME_EXCHANGE) a directory the run works
// in with a directory of root's while the run is there: the archive test
// of an upload, a fake tool here, does it as the BBS's user at that very
// moment. The run goes on in the directory it checked, wherever that now
// is, so root's directory stays as it was; the run ends, and the next one
// is not refused.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "bbs_tree.h"
#include "other_user.h"
#include "tree_owners.h"

namespace fs = std::filesystem;

namespace {

using zt::dir_state;
using zt::state_of;

const std::string roots_list = "ROOT.TXT [0] Root's own list\r\n";

// A test command that, the first time it runs, exchanges `a` and `b` as the
// BBS's user and then answers `status`.
std::string exchanging_tester(const zt::bbs_tree& tree, const zt::bbs_user_programs& programs,
                              const std::string& a, const std::string& b, int status) {
  const std::string script = tree / "exchange.sh";
  const std::string done = tree / "exchanged";
  zt::write_bytes(script, "#!/bin/sh\n"
                          "if [ ! -e '" + done + "' ]; then\n"
                          "  : > '" + done + "'\n"
                          "  " + programs.shell_command("exchange_names") +
                              " '" + a + "' '" + b + "' || exit 9\n"
                          "fi\n"
                          "exit " + std::to_string(status) + "\n");
  chmod(script.c_str(), 0755);
  return script;
}

struct swapped_tree {
  zt::bbs_tree tree;
  std::string area = tree.add_area("Games", 1, "GAMES");
  // Below files/, which stays the BBS's user's, so that user may exchange
  // names there; the top, TMP and the work directory go back to root.
  std::string roots = tree / "files/rootdir";

  swapped_tree() {
    tree.settings.number("ARCTEST", 1);
    tree.settings.number("ADOPTID", 0);
    zt::write_bytes(area + "/files.bbs", "");
    tree.settings.text("BAD_DEST", "D:\\files\\bad");
    zt::make_dirs(tree / "files/bad");
    zt::make_dirs(tree / "files/extra");
    zt::write_bytes(tree / "files/extra/files.bbs", "OLD.TXT [0] Kept\r\n");
    tree.add_file(tree / "files/extra", "old.txt", "12");
  }

  // Hands the tree to the BBS's user, then puts root's directory into it,
  // beside the one the user will exchange it with.
  void give_to(const zt::tree_owners& who) {
    ASSERT_TRUE(tree.write());
    ASSERT_TRUE(zt::give_tree_to(tree.root(), who.nobody, who.nogroup));
    ASSERT_TRUE(zt::keep_engine_dirs_private(tree.root()));
    ASSERT_TRUE(zt::make_dirs(roots));
    ASSERT_TRUE(zt::write_bytes(roots + "/files.bbs", roots_list));
    chmod(roots.c_str(), 0755);
  }
};

struct swap_case {
  const char* what;
  const char* swapped;     // below the tree's root
  const char* upload_dir;  // where the upload lies
  int tester_status;       // 1: the upload is broken
  std::vector<std::string> args;
};

const swap_case swap_cases[] = {
    {"an extra directory", "files/extra", "files/extra", 0, {"-P", "D:\\files\\extra"}},
    {"BAD_DEST", "files/bad", "files/GAMES", 1, {}},
};

class SwappedDirectoriesRun : public testing::TestWithParam<swap_case> {};

TEST_P(SwappedDirectoriesRun, RootsDirectoryStaysAsItWas) {
  zt::tree_owners who;
  if (const std::string why = zt::find_tree_owners(who); !why.empty()) GTEST_SKIP() << why;
  const swap_case& c = GetParam();
  // The checkout may lie where the BBS's user cannot enter.
  const zt::bbs_user_programs programs({"exchange_names"});
  ASSERT_TRUE(programs.ok());
  swapped_tree t;
  t.tree.add_file(t.tree / c.upload_dir, "upload.zip", "not really a zip");
  const std::string swapped = t.tree / c.swapped;
  t.tree.settings.text("ZIPTST",
                       exchanging_tester(t.tree, programs, swapped, t.roots, c.tester_status));
  t.give_to(who);
  const dir_state roots_before = state_of(t.roots);

  const zt::run_output run = t.tree.run_zarno(c.args);
  EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
  ASSERT_TRUE(fs::exists(t.tree / "exchanged")) << "the tester never ran\n" << run.out;
  // Root's directory now has the swapped one's name; the run's work went
  // to the directory it held, which now has root's directory's name.
  EXPECT_EQ(state_of(swapped), roots_before) << run.out << run.err;
  if (c.tester_status == 0) {
    EXPECT_NE(zt::read_bytes(t.roots + "/files.bbs").find("UPLOAD.ZIP"), std::string::npos);
    EXPECT_EQ(zt::read_bytes(t.roots + "/files.bak"), "OLD.TXT [0] Kept\r\n");
  } else {
    EXPECT_EQ(zt::read_bytes(t.roots + "/UPLOAD.ZIP"), "not really a zip") << run.out << run.err;
  }

  // The next run is not refused (no lock or record of this one is left).
  const zt::run_output next = t.tree.run_zarno(c.args);
  EXPECT_EQ(next.exit_code, 0) << next.out << next.err;
}

INSTANTIATE_TEST_SUITE_P(EachPlace, SwappedDirectoriesRun, testing::ValuesIn(swap_cases),
                         [](const testing::TestParamInfo<swap_case>& info) {
                           const std::string swapped = info.param.swapped;
                           return swapped.substr(swapped.rfind('/') + 1);
                         });

}  // namespace
