// Runs of the real engine over uploads whose names look like what the engine
// makes while it replaces a file: a temporary beside files.bbs or a list,
// the complete content of a file with two names, an archive moved aside.
// A file the engine did not make is an upload like any other: never taken
// as content, restored or removed. What the engine makes is never adopted,
// and what a killed run left is put right by the next one.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bbs_tree.h"
#include "expected_files_bbs.h"

namespace fs = std::filesystem;

namespace {

constexpr long long start = 1700000000;
const std::vector<std::string> all_lists = {"-f", "-n", "7", "-S"};

std::set<std::string> names_in(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// A whole zip archive holding one list.
std::string zip_of(const zt::bbs_tree& tree, const std::string& member, const std::string& text) {
  const std::string dir = tree / "scratch";
  zt::write_bytes(dir + "/" + member, text);
  zt::run_program({"/usr/bin/zip", "-j", "-q", dir + "/out.zip", dir + "/" + member});
  const std::string bytes = zt::read_bytes(dir + "/out.zip");
  fs::remove_all(dir);
  return bytes;
}

const std::string old_list = "A.ZIP [4] Old text\r\n";

TEST(EngineTemporariesRun, AnUploadNamedLikeCompleteContentIsAdoptedNotTaken) {
  const std::string upload = "EVIL.ZIP [999] every description gone\r\n";
  for (const bool two_links : {false, true}) {
    SCOPED_TRACE(two_links ? "files.bbs with two names" : "files.bbs with one name");
    zt::bbs_tree tree;
    const std::string up = tree.add_area("Uploads", 1, "UP");
    tree.add_file(up, "a.zip", "1234");
    ASSERT_TRUE(zt::write_bytes(up + "/files.bbs", old_list));
    if (two_links) {
      zt::make_dirs(tree / "shared");
      ASSERT_EQ(link((up + "/files.bbs").c_str(), (tree / "shared/uploads.bbs").c_str()), 0);
    }
    ASSERT_TRUE(zt::write_bytes(up + "/.files.bbs.~ready", upload));
    ASSERT_TRUE(tree.write());

    const zt::run_output r = tree.run_zarno({});
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    const std::string expected = zt::expected_area_header("Uploads", 1, 2, 4 + upload.size()) +
                                 ".FILES.BBS.~READY [000] No description\r\n"
                                 "A.ZIP [004] Old text\r\n";
    EXPECT_EQ(zt::read_bytes(up + "/files.bbs"), expected);
    EXPECT_EQ(zt::read_bytes(up + "/files.bak"), old_list);
    EXPECT_EQ(zt::read_bytes(up + "/.files.bbs.~ready"), upload);
    if (two_links) {
      EXPECT_EQ(zt::read_bytes(tree / "shared/uploads.bbs"), expected);
    }
  }
}

TEST(EngineTemporariesRun, AnUploadNamedLikeAnArchiveMovedAsideIsNeverRestored) {
  zt::bbs_tree tree;
  tree.add_area("Uploads", 1, "UP");
  const std::string previous = zip_of(tree, "FULL.LST", "the last run's list\r\n");
  ASSERT_TRUE(zt::write_bytes(tree / "lists/FULL.ZIP", previous));
  ASSERT_TRUE(zt::write_bytes(tree / "lists/FULL.ZIP~", "an upload"));
  ASSERT_TRUE(zt::write_bytes(tree / "lists/back/FULL.ZIP", "an older backup"));
  ASSERT_TRUE(tree.write());

  const zt::run_output r = tree.run_zarno({"-f"}, tree.setup_at(start));
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(zt::read_bytes(tree / "lists/back/FULL.ZIP"), previous);
  EXPECT_EQ(zt::read_bytes(tree / "lists/FULL.ZIP~"), "an upload");
  EXPECT_NE(zt::unzip_member(tree / "lists/FULL.ZIP", "FULL.LST").find("Complete Filelist"),
            std::string::npos);
}

// A tree whose packed lists lie in a download area of their own.
struct lists_area_tree {
  zt::bbs_tree tree;
  std::string up = tree.add_area("Uploads", 1, "UP");
  std::string lists = tree.add_area("Lists", 2, "LISTS");

  lists_area_tree() {
    tree.add_file(up, "a.zip", "1234");
    zt::write_bytes(up + "/files.bbs", old_list);
    for (const std::string kind : {"FULL", "NEW", "SPEC"}) {
      tree.settings.text(kind + "PACKED", "D:\\files\\LISTS");
      tree.settings.text(kind + "LIST", "D:\\files\\LISTS\\" + kind + ".LST");
    }
  }
};

TEST(EngineTemporariesRun, TheRunsOwnTemporariesAreNeverAdoptedButLookalikeUploadsAre) {
  lists_area_tree t;
  // Uploads named as the engine names its temporaries.
  const std::set<std::string> lookalikes = {".FULL.LST.ZZ9ZZ9", ".files.bbs.AbC123"};
  for (const std::string& name : lookalikes) ASSERT_TRUE(zt::write_bytes(t.lists + "/" + name, "up"));
  ASSERT_TRUE(t.tree.write());
  const std::set<std::string> adopted = {".FULL.LST.ZZ9ZZ9", ".FILES.BBS.ABC123"};
  std::set<std::string> archives;
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const zt::run_output r = t.tree.run_zarno(all_lists, t.tree.setup_at(start));
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    std::set<std::string> expected = adopted;
    expected.insert(archives.begin(), archives.end());
    EXPECT_EQ(zt::listed_names(t.lists + "/files.bbs"), expected);
    const std::string full = zt::unzip_member(t.lists + "/FULL.ZIP", "FULL.LST");
    EXPECT_EQ(full.find("Momentan offline"), std::string::npos) << full;
    for (const std::string& name : lookalikes) {
      EXPECT_EQ(zt::read_bytes(t.lists + "/" + name), "up") << name;
    }
    // The archives of this run are files of the area from the next on.
    archives = {"FULL.ZIP", "NEW.ZIP", "SPEC.ZIP"};
  }
}

TEST(EngineTemporariesRun, ABrokenArchiveNeverReplacesTheBackup) {
  struct row {
    const char* what;
    bool tester;      // ZIPTST set, or the zip directory alone decides
    bool whole;       // the archive left by the last run is whole
    bool truncated;   // broken by a cut (else not an archive at all)
  } rows[] = {
      {"cut archive, tested", true, false, true},
      {"cut archive, untested", false, false, true},
      {"no archive at all, tested", true, false, false},
      {"no archive at all, untested", false, false, false},
      {"whole archive, tested", true, true, false},
      {"whole archive, untested", false, true, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    zt::bbs_tree tree;
    tree.add_area("Uploads", 1, "UP");
    if (!r.tester) tree.settings.text("ZIPTST", "");
    const std::string good_backup = zip_of(tree, "FULL.LST", "an older list\r\n");
    const std::string last = zip_of(tree, "FULL.LST", "the last run's list, long enough\r\n");
    std::string left = last;
    if (!r.whole) left = r.truncated ? last.substr(0, last.size() - 30) : "half an archive";
    ASSERT_TRUE(zt::write_bytes(tree / "lists/FULL.ZIP", left));
    ASSERT_TRUE(zt::write_bytes(tree / "lists/back/FULL.ZIP", good_backup));
    ASSERT_TRUE(tree.write());

    const zt::run_output result = tree.run_zarno({"-f"}, tree.setup_at(start));
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
    EXPECT_EQ(zt::read_bytes(tree / "lists/back/FULL.ZIP"), r.whole ? last : good_backup);
    EXPECT_NE(zt::unzip_member(tree / "lists/FULL.ZIP", "FULL.LST").find("Complete Filelist"),
              std::string::npos);
  }
}

TEST(EngineTemporariesRun, WhatAKilledRunLeftIsPutRightAndNeverAdopted) {
  // Each tool kills the run (its whole process group): the archive test at
  // its second call for the upload (the first comes when it is adopted, the
  // second while files.bbs is being written), the packer while it writes
  // the archive.
  struct row {
    const char* what;
    const char* key;
    std::string tool;  // "MARK" stands for a file outside every area
  } rows[] = {
      {"killed while files.bbs is written", "ZIPTST",
       "sh -c 'case \"$0\" in GAME.ZIP) if [ -e MARK ]; then kill -KILL 0; fi; touch MARK;; esac'"},
      {"killed while packing", "LISTPACKER", "sh -c 'echo half > \"$0\"; kill -KILL 0'"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    lists_area_tree t;
    t.tree.settings.number("ARCTEST", 1);
    t.tree.add_file(t.up, "game.zip", zip_of(t.tree, "X.TXT", "x"));
    const std::string previous = zip_of(t.tree, "FULL.LST", "the last run's list\r\n");
    ASSERT_TRUE(zt::write_bytes(t.lists + "/FULL.ZIP", previous));
    ASSERT_TRUE(zt::write_bytes(t.lists + "/files.bbs", "FULL.ZIP [1] The full list\r\n"));
    std::string tool = r.tool;
    for (std::size_t at = tool.find("MARK"); at != std::string::npos; at = tool.find("MARK", at)) {
      tool.replace(at, 4, t.tree / "seen");
    }
    t.tree.settings.text(r.key, tool);
    ASSERT_TRUE(t.tree.write());
    zt::run_setup killed = t.tree.setup_at(start);
    killed.own_process_group = true;
    const zt::run_output k = t.tree.run_zarno(all_lists, killed);
    ASSERT_EQ(k.exit_code, -1) << "not killed: " << k.out << k.err;

    // The next run, with sound tools.
    zt::bbs_tree& tree = t.tree;
    tree.settings.text("ZIPTST", "unzip -tqq");
    tree.settings.text("LISTPACKER", "zip -j -q");
    ASSERT_TRUE(tree.write());
    const zt::run_output again = tree.run_zarno(all_lists, tree.setup_at(start));
    ASSERT_EQ(again.exit_code, 0) << again.out << again.err;
    EXPECT_EQ(zt::listed_names(t.up + "/files.bbs"), (std::set<std::string>{"A.ZIP", "GAME.ZIP"}));
    // The killed run made no archive but FULL.ZIP, which was there before.
    EXPECT_EQ(zt::listed_names(t.lists + "/files.bbs"), std::set<std::string>{"FULL.ZIP"});
    EXPECT_EQ(zt::read_bytes(tree / "lists/back/FULL.ZIP"), previous);
    for (const std::string& dir : {t.up, t.lists}) {
      for (const std::string& name : names_in(dir)) {
        EXPECT_NE(name[0], '.') << dir << " holds " << name;
      }
    }
    EXPECT_NE(zt::unzip_member(t.lists + "/FULL.ZIP", "FULL.LST").find("Complete Filelist"),
              std::string::npos);
  }
}

}  // namespace
