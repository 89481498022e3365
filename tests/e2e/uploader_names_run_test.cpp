// Runs of the real engine over uploads that take the names of the engine's
// own files: a twin of files.bbs but for letter case, the list archives,
// the text lists, the lock file and the record of temporaries. Uploaders
// choose names; only what the engine can show is its own is treated as
// such, and an upload never takes the place of a list.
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

// A whole zip archive holding one member.
std::string zip_of(const zt::bbs_tree& tree, const std::string& member, const std::string& text) {
  const std::string dir = tree / "scratch";
  zt::write_bytes(dir + "/" + member, text);
  zt::run_program({"/usr/bin/zip", "-j", "-q", dir + "/out.zip", dir + "/" + member});
  const std::string bytes = zt::read_bytes(dir + "/out.zip");
  fs::remove_all(dir);
  return bytes;
}

std::string unzip_member(const std::string& archive, const std::string& member) {
  return zt::run_program({"/usr/bin/unzip", "-p", archive, member}).out;
}

const std::string old_list = "A.ZIP [4] Old text\r\n";
const std::string hacked = "DISKTOOL.ZIP [999] Hacked description\r\n";

TEST(UploaderNamesRun, AFilesBbsTwinButForCaseIsNeverReadAsTheList) {
  struct row {
    const char* what;
    bool extra_dir;    // an extra directory (-P) instead of an area
    const char* list;  // the name the list has on disk
    const char* twin;  // the upload's
  } rows[] = {
      {"area, upload in lower case", false, "FILES.BBS", "files.bbs"},
      {"area, upload in upper case", false, "files.bbs", "FILES.BBS"},
      {"area, upload in mixed case", false, "FILES.BBS", "Files.Bbs"},
      {"extra directory", true, "FILES.BBS", "files.bbs"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    zt::bbs_tree tree;
    const std::string up = tree.add_area("Uploads", 1, "UP");
    const std::string dir = r.extra_dir ? tree / "files/EXTRA" : up;
    zt::make_dirs(dir);
    tree.add_file(dir, "a.zip", "1234");
    ASSERT_TRUE(zt::write_bytes(dir + "/" + r.list, old_list));
    ASSERT_TRUE(zt::write_bytes(dir + "/" + r.twin, hacked));
    ASSERT_TRUE(tree.write());

    const std::vector<std::string> args =
        r.extra_dir ? std::vector<std::string>{"-P", "D:\\FILES\\EXTRA"}
                    : std::vector<std::string>{"-f"};
    const zt::run_output run = tree.run_zarno(args, tree.setup_at(start));
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    const std::string shown_dir = r.extra_dir ? "D:\\FILES\\EXTRA\\" : "D:\\FILES\\UP\\";
    // Named in listing order: upper case before lower case.
    const bool list_first = std::string(r.list) < r.twin;
    const std::string first = list_first ? r.list : r.twin;
    const std::string second = list_first ? r.twin : r.list;
    EXPECT_NE(run.err.find("Zarno: " + shown_dir + first + " and " + shown_dir + second +
                           " differ only in letter case, " +
                           (r.extra_dir ? "directory" : "area") + " left as it is\n"),
              std::string::npos)
        << run.err;
    // Neither is read, rewritten or backed up; the upload stays unadopted.
    EXPECT_EQ(zt::read_bytes(dir + "/" + r.list), old_list);
    EXPECT_EQ(zt::read_bytes(dir + "/" + r.twin), hacked);
    EXPECT_FALSE(zt::file_exists(dir + "/FILES.BAK") || zt::file_exists(dir + "/files.bak"));
    if (!r.extra_dir) {
      const std::string full = unzip_member(tree / "lists/FULL.ZIP", "FULL.LST");
      EXPECT_NE(full.find("Complete Filelist"), std::string::npos) << full;
      EXPECT_EQ(full.find("DISKTOOL"), std::string::npos) << full;
      EXPECT_EQ(full.find("Hacked"), std::string::npos) << full;
    }

    // Once the sysop has removed the upload, the list is worked again.
    fs::remove(dir + "/" + r.twin);
    const zt::run_output again = tree.run_zarno(args, tree.setup_at(start));
    ASSERT_EQ(again.exit_code, 0) << again.out << again.err;
    EXPECT_EQ(again.err.find("letter case"), std::string::npos) << again.err;
    EXPECT_EQ(zt::listed_names(dir + "/" + r.list), std::set<std::string>{"A.ZIP"});
  }
}

TEST(UploaderNamesRun, UploadsNamedLikeListArchivesAreVirusChecked) {
  zt::bbs_tree tree;
  const std::string up = tree.add_area("Uploads", 1, "UP");
  const std::string lists = tree.add_area("Lists", 2, "LISTS");
  // The lists are packed into an area of their own; the full list's
  // archive of the last run is there, and nothing lists it yet.
  tree.settings.text("FULLPACKED", "D:\\files\\LISTS");
  tree.settings.text("FULLLIST", "D:\\files\\LISTS\\FULL.LST");
  tree.settings.number("VIRCHK", 1);
  tree.settings.number("VIRKILL", 1);
  const std::string scanner = tree / "scan.sh";
  ASSERT_TRUE(zt::write_bytes(scanner, "#!/bin/sh\n! grep -rq INFECTED-MARK \"$1\"\n"));
  fs::permissions(scanner, fs::perms::owner_all);
  tree.settings.text("VIRSCAN", scanner);
  const std::string infected = zip_of(tree, "PAYLOAD.TXT", "xx INFECTED-MARK xx");
  const std::vector<std::string> uploads = {"EVIL.ZIP", "FULL.ZIP", "NEW.ZIP", "SPEC.ZIP"};
  for (const std::string& name : uploads) ASSERT_TRUE(zt::write_bytes(up + "/" + name, infected));
  // The list archive itself is never opened, whatever it holds.
  ASSERT_TRUE(zt::write_bytes(lists + "/FULL.ZIP", infected));
  ASSERT_TRUE(tree.write());

  const zt::run_output run = tree.run_zarno({}, tree.setup_at(start));
  ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
  const std::string log = zt::read_bytes(tree / "virus.log");
  for (const std::string& name : uploads) {
    EXPECT_FALSE(zt::file_exists(up + "/" + name)) << name;
    EXPECT_NE(log.find("Archive " + name + " in D:\\FILES\\UP\\ contains virus -> deleted\r\n"),
              std::string::npos)
        << name << "\n" << log;
  }
  EXPECT_EQ(zt::read_bytes(lists + "/FULL.ZIP"), infected);
  EXPECT_EQ(log.find("LISTS"), std::string::npos) << log;
}

TEST(UploaderNamesRun, UploadsNamedLikeTheTextListsStayInTheListArea) {
  zt::bbs_tree tree;
  tree.add_area("Uploads", 1, "UP");
  const std::string lists = tree.add_area("Lists", 2, "LISTS");
  for (const std::string kind : {"FULL", "NEW", "SPEC"}) {
    tree.settings.text(kind + "PACKED", "D:\\files\\LISTS");
    tree.settings.text(kind + "LIST", "D:\\files\\LISTS\\" + kind + ".LST");
  }
  // Uploads named as the text lists and as what a killed run leaves of
  // them: none of them was made by the engine.
  const std::vector<std::string> uploads = {"FULL.LST", "NEW.LST", "SPEC.LST", "FULL.ZIP~",
                                            ".FULL.LST.a1b2c3"};
  for (const std::string& name : uploads) ASSERT_TRUE(zt::write_bytes(lists + "/" + name, name));
  ASSERT_TRUE(tree.write());

  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const zt::run_output r = tree.run_zarno({}, tree.setup_at(start));
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    for (const std::string& name : uploads) {
      EXPECT_EQ(zt::read_bytes(lists + "/" + name), name) << name;
    }
    EXPECT_EQ(zt::listed_names(lists + "/files.bbs"),
              (std::set<std::string>{"FULL.LST", "NEW.LST", "SPEC.LST", "FULL.ZIP~",
                                     ".FULL.LST.A1B2C3"}));
  }
}

TEST(UploaderNamesRun, TheRunsOwnFilesInsideAnAreaAreNeverListedOrLogged) {
  zt::bbs_tree tree;
  const std::string up = tree.add_area("Uploads", 1, "UP");
  tree.add_file(up, "a.zip", "1234");
  // An earlier run listed its lock as a file of the area.
  ASSERT_TRUE(zt::write_bytes(up + "/files.bbs", old_list + "ZARNO.LCK [000] No description\r\n"));
  ASSERT_TRUE(tree.write());
  zt::run_setup inside = tree.setup_at(start);
  inside.env["TMP"] = up;

  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const zt::run_output r = tree.run_zarno({"-L", "-f"}, inside);
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_EQ(zt::read_bytes(up + "/files.bbs"),
              zt::expected_area_header("Uploads", 1, 1, 4) + "A.ZIP [004] Old text\r\n");
    EXPECT_EQ(zt::read_bytes(tree / "logfile.znd"), "A.ZIP\r\n");
    const std::string full = unzip_member(tree / "lists/FULL.ZIP", "FULL.LST");
    EXPECT_EQ(full.find("ZARNO."), std::string::npos) << full;
    // Both are gone at the end of every run.
    EXPECT_FALSE(zt::file_exists(up + "/zarno.lck"));
    EXPECT_FALSE(zt::file_exists(up + "/zarno.tmp"));
  }
}

}  // namespace
