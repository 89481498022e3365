// BBS programs that write files.bbs whole, as C's fopen(..., "w") does: a
// sort tool or a description editor opens it with O_TRUNC, holds it empty
// (or half written) while it works and then writes the rest; and a node
// that opens files.bbs just after another one that held it from before the
// run closed it. On every way files.bbs is stored, a run never takes what
// such a writer left so far for the area's content: nothing is tested,
// scanned or moved for it, and every description and the writer's own
// lines stay.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "bbs_node.h"
#include "bbs_tree.h"
#include "files_bbs_layouts.h"
#include "made_archives.h"
#include "other_user.h"
#include "tree_owners.h"

namespace fs = std::filesystem;

namespace {

using zt::layout;
using zt::layout_name;
using zt::write_all;

// As many files as the area holds, each a real archive, each described.
constexpr int area_files = 40;

std::string file_name(int i) { return "F" + std::to_string(1000 + i) + ".ZIP"; }

// A description long enough that the list outgrows one block of a C
// program's buffered writes (4096 bytes).
std::string description(int i) {
  return "File " + std::to_string(i) + " of the area, described by its uploader at length " +
         std::string(40, static_cast<char>('a' + i % 26));
}

class RewrittenFilesBbs : public ::testing::TestWithParam<layout> {
 protected:
  void SetUp() override {
    up = tree.add_area("Uploads", 1, "UP");
    list = up + "/files.bbs";
    calls = tree / "calls";
    // Every test and every scan is noted; the tester fails each archive,
    // so that one tested is moved to BAD_DEST.
    const std::string tester = tree / "tester.sh";
    const std::string scanner = tree / "scanner.sh";
    zt::write_bytes(tester, "echo \"test ${1##*/}\" >> '" + calls + "'\nexit 1\n");
    zt::write_bytes(scanner, "echo \"scan $*\" >> '" + calls + "'\n");
    zt::write_bytes(calls, "");
    tree.settings.text("ZIPTST", "sh " + tester);
    tree.settings.number("ARCTEST", 1);
    tree.settings.text("VIRSCAN", "sh " + scanner);
    tree.settings.number("VIRCHK", 1);
    const std::string archive = zt::zip_of("readme.txt", "an upload");
    for (int i = 0; i < area_files; ++i) {
      zt::write_bytes(up + "/" + file_name(i), archive);
      content += file_name(i) + " [" + std::to_string(i) + "] " + description(i) + "\r\n";
    }
  }

  // Writes the tree with `files_bbs`, laid out as the test's parameter
  // says. false (with a skip) when this machine cannot.
  bool prepare(const std::string& files_bbs) {
    if (!zt::write_bytes(list, files_bbs) || !tree.write()) return false;
    zt::tree_owners owners;
    if (!zt::lay_out(GetParam(), tree, list, programs, owners)) return false;
    // The writers are processes of files.bbs's owner.
    if (GetParam() == layout::other_owner) {
      owner_uid = owners.daemon;
      owner_gid = owners.nogroup;
    }
    return chmod(calls.c_str(), 0666) == 0;
  }

  zt::run_output run() const {
    if (programs) return programs->run("zarno", {}, tree.setup());
    return tree.run_zarno({});
  }

  // Nothing of the area was tested, scanned or moved.
  void expect_area_untouched() const {
    EXPECT_EQ(zt::read_bytes(calls), "");
    EXPECT_TRUE(fs::is_empty(tree / "bad"));
    for (int i = 0; i < area_files; ++i) {
      EXPECT_TRUE(zt::file_exists(up + "/" + file_name(i))) << file_name(i);
    }
  }

  zt::bbs_tree tree;
  std::string up, list, calls;
  std::string content;  // files.bbs as the test wrote it
  std::unique_ptr<zt::bbs_user_programs> programs;  // other_owner: runs as nobody
  uid_t owner_uid = 0;
  gid_t owner_gid = 0;
};

// The writer has emptied files.bbs, or written its first block, when the
// run comes; it writes the rest once the run is over.
TEST_P(RewrittenFilesBbs, AFilesBbsBeingRewrittenIsNotTakenForTheAreasContent) {
  PREPARE_OR_SKIP(content);
  // It rewrites the list with one description changed.
  const std::string changed_line = file_name(3) + " [3] Described anew by the sort tool\r\n";
  std::string rewritten = content;
  const std::size_t at = rewritten.find(file_name(3));
  rewritten.replace(at, rewritten.find('\n', at) + 1 - at, changed_line);
  ASSERT_GT(rewritten.size(), 4096u);
  const struct {
    const char* what;
    std::size_t written_first;
  } cases[] = {
      {"held empty", 0},
      {"one block written", 4096},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(zt::write_bytes(list, content));
    zt::bbs_node writer;
    writer.start(
        [&](zt::bbs_node& self) {
          const int fd = open(list.c_str(), O_WRONLY | O_TRUNC);
          const bool first = fd >= 0 && write_all(fd, rewritten.substr(0, c.written_first));
          self.tell();
          self.await();
          const bool rest = first && write_all(fd, rewritten.substr(c.written_first));
          return close(fd) == 0 && rest;
        },
        owner_uid, owner_gid);
    ASSERT_TRUE(writer.heard());
    const zt::run_output during = run();
    ASSERT_EQ(during.exit_code, 0) << during.out << during.err;
    // Left as it is, and said so.
    EXPECT_NE(during.err.find("files.bbs"), std::string::npos) << during.err;
    EXPECT_EQ(zt::read_bytes(list), rewritten.substr(0, c.written_first));
    expect_area_untouched();
    writer.go();
    ASSERT_EQ(writer.finish(), 0);

    const zt::run_output after = run();
    ASSERT_EQ(after.exit_code, 0) << after.out << after.err;
    expect_area_untouched();
    const std::string now = zt::read_bytes(list);
    for (int i = 0; i < area_files; ++i) {
      char counter[8];
      std::snprintf(counter, sizeof counter, "%03d", i);
      const std::string line = i == 3 ? file_name(3) + " [003] Described anew by the sort tool"
                                      : file_name(i) + " [" + counter + "] " + description(i);
      EXPECT_NE(now.find("\r\n" + line + "\r\n"), std::string::npos) << line;
    }
  }
}

// A sort tool that rewrites files.bbs again and again while runs follow
// each other: at any moment the file may be empty or half written.
TEST_P(RewrittenFilesBbs, NoRunTakesWhatARewritingToolLeftSoFarForTheAreasContent) {
  PREPARE_OR_SKIP(content);
  zt::bbs_node writer;
  writer.start(
      [&](zt::bbs_node& self) {
        self.tell();
        while (!self.went()) {
          FILE* out = std::fopen(list.c_str(), "w");
          if (!out) return false;
          std::fputs(content.c_str(), out);
          if (std::fclose(out) != 0) return false;
        }
        return true;
      },
      owner_uid, owner_gid);
  ASSERT_TRUE(writer.heard());
  for (int night = 0; night < 12; ++night) {
    const zt::run_output r = run();
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  }
  writer.go();
  ASSERT_EQ(writer.finish(), 0);
  expect_area_untouched();
  const zt::run_output last = run();
  ASSERT_EQ(last.exit_code, 0) << last.out << last.err;
  const std::string now = zt::read_bytes(list);
  for (int i = 0; i < area_files; ++i) {
    EXPECT_NE(now.find("] " + description(i) + "\r\n"), std::string::npos) << file_name(i);
  }
  EXPECT_EQ(now.find("No description"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EachWayOfStoring, RewrittenFilesBbs,
                         ::testing::Values(layout::plain, layout::hard_linked,
                                           layout::other_owner),
                         [](const auto& info) { return std::string(layout_name(info.param)); });

}  // namespace
