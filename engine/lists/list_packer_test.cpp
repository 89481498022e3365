/*
 * Runs the packing functions against real files and real shell commands, in a temporary directory
 * made for each test. A test lays out its files by Linux path, passes the DOS form of the same
 * paths to the code and then looks at what is left on disk. In the packing tests the text list
 * lies in "private" and the archive's place is outside it, so the packer's own work can be told
 * from what was put in place. The machine needs sh, zip and unzip.
 */
#include "list_packer.h"

#include "archive_check.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/process.h"

namespace {

namespace fs = std::filesystem;

class list_packer_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it chose over the X's, so it needs a buffer it may change.
    std::string pattern = (fs::temp_directory_path() / "packer_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // Files made here through the standard library bypass the platform layer, whose cached
    // listings would not show them; write() drops the cache for the same reason.
    os2::forget_cached_listings();
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string linux_path(const std::string& name) const { return root_ + "/" + name; }
  // DOS form on drive C:, which stands for the Linux root.
  std::string dos_path(const std::string& name) const {
    // With root_ "/tmp/packer_ab12cd", "back/FULL.ZIP" becomes
    // "C:\tmp\packer_ab12cd\back\FULL.ZIP".
    std::string path = "C:" + linux_path(name);
    for (char& c : path) {
      if (c == '/') c = '\\';
    }
    return path;
  }
  void write(const std::string& name, const std::string& bytes) {
    fs::create_directories(fs::path(linux_path(name)).parent_path());
    std::ofstream(linux_path(name), std::ios::binary) << bytes;
    os2::forget_cached_listings();
  }
  std::string read(const std::string& name) const {
    std::ifstream in(linux_path(name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool exists(const std::string& name) const { return fs::exists(linux_path(name)); }
  // Top level of the root only: what a packer leaves inside "private" does not show up here.
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(root_)) found.insert(entry.path().filename());
    return found;
  }

  std::string root_;
};

TEST_F(list_packer_test, zip_makes_a_new_archive_in_place_of_the_previous_one) {
  write("OTHER.TXT", "not of this list");
  ASSERT_TRUE(os2::run_command("cd '" + root_ + "' && zip -q FULL.ZIP OTHER.TXT").ok());
  // A mode that a new file would not get under the usual umask, so the check below can tell that
  // it was carried over.
  fs::permissions(linux_path("FULL.ZIP"), fs::perms(0640));
  write("private/FULL.LST", "list\r\n");
  // The archive is named in lower case on purpose: it must replace FULL.ZIP, and a second file
  // beside it would show in the set of names at the end.
  EXPECT_EQ(pack_list("zip -j -q", dos_path("full.zip"), dos_path("private/FULL.LST")).result,
            pack_result::packed);
  // Made anew, not added to: the old archive's member is gone.
  const os2::run_result listed =
      os2::run_command("unzip -Z1 '" + linux_path("FULL.ZIP") + "' > '" + linux_path("names") + "'");
  ASSERT_TRUE(listed.ok());
  EXPECT_EQ(read("names"), "FULL.LST\n");
  // It keeps what the BBS set on the old one.
  EXPECT_EQ(fs::status(linux_path("FULL.ZIP")).permissions(), fs::perms(0640));
  // The listing is the test's own file and would spoil the check of what packing left behind.
  fs::remove(linux_path("names"));
  EXPECT_EQ(names(), (std::set<std::string>{"FULL.ZIP", "OTHER.TXT", "private"}));
}

TEST_F(list_packer_test, a_failing_packer_keeps_the_previous_archive_and_leaves_nothing) {
  // Each packer writes a scratch file beside the archive it was given, in
  // the private directory it was started in.
  const std::string scratch = "touch \"$(dirname \"$0\")/zi123456\"; ";
  const struct {
    const char* what;
    // The archive name and the text name are added after this text. For sh -c the first word after
    // the script is $0, so $0 is the archive and $1 the text list.
    std::string packer;
    bool had_archive;
  } cases[] = {
      {"packer exits with an error", "sh -c '" + scratch + "exit 1'", true},
      {"packer leaves a broken archive", "sh -c '" + scratch + "echo broken > \"$0\"; exit 3'", true},
      {"packer cannot be found", "no-such-packer-anywhere", true},
      {"packer succeeds without an archive", "sh -c '" + scratch + "'", true},
      {"no previous archive", "sh -c '" + scratch + "echo broken > \"$0\"; exit 3'", false},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty root, or the archive and scratch files of the case before
    // would be counted.
    fs::remove_all(root_);
    fs::create_directories(root_);
    if (c.had_archive) write("FULL.ZIP", "previous archive");
    write("private/FULL.LST", "list\r\n");
    const pack_outcome packing =
        pack_list(c.packer, dos_path("FULL.ZIP"), dos_path("private/FULL.LST"));
    EXPECT_EQ(packing.result, pack_result::packer_failed) << c.what;
    // previous_kept tells whether an archive stands in place after the failure, whatever way the
    // packer failed.
    EXPECT_EQ(packing.previous_kept, c.had_archive) << c.what;
    if (c.had_archive) {
      EXPECT_EQ(read("FULL.ZIP"), "previous archive") << c.what;
      EXPECT_EQ(names(), (std::set<std::string>{"FULL.ZIP", "private"})) << c.what;
    } else {
      EXPECT_EQ(names(), (std::set<std::string>{"private"})) << c.what;
    }
    // The text must survive a failed packing, because the list writer then copies it into place as
    // the readable list.
    EXPECT_EQ(read("private/FULL.LST"), "list\r\n") << c.what;
  }
}

// The packer did its work; the archive could not take its place. That is
// no failed packing, and the reason is kept for the message.
TEST_F(list_packer_test, an_archive_that_cannot_take_its_place_is_told_apart_from_a_failed_packer) {
  write("private/FULL.LST", "list\r\n");
  // The directory "missing" is never made, so zip succeeds in "private" and only the copy to the
  // final place fails.
  const pack_outcome packing =
      pack_list("zip -j -q", dos_path("missing/FULL.ZIP"), dos_path("private/FULL.LST"));
  EXPECT_EQ(packing.result, pack_result::not_stored);
  EXPECT_FALSE(packing.previous_kept);
  EXPECT_EQ(packing.why, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(names(), (std::set<std::string>{"private"}));
}

TEST_F(list_packer_test, the_archive_is_replaced_only_once_the_packer_is_done) {
  // The packer looks for the archive under its final name while it works.
  write("FULL.ZIP", "previous archive");
  write("private/FULL.LST", "list\r\n");
  const std::string packer = "sh -c 'cat \"" + linux_path("FULL.ZIP") +
                             "\" > \"$0\"; echo \" new\" >> \"$0\"'";
  EXPECT_EQ(pack_list(packer, dos_path("FULL.ZIP"), dos_path("private/FULL.LST")).result,
            pack_result::packed);
  // The old text comes first only if the old archive was still in place while the packer ran; had
  // it been removed before, cat would have found nothing.
  EXPECT_EQ(read("FULL.ZIP"), "previous archive new\n");
}

TEST_F(list_packer_test, each_path_reaches_the_packer_as_one_argument) {
  // The packer text keeps its own '%' and quotes; the paths cannot add words.
  const std::string odd = "a b;'c' $(touch x)";
  fs::create_directories(linux_path(odd));
  const std::string archive = linux_path(odd + "/FULL.ZIP");
  const std::string text = linux_path(odd + "/FULL.LST");
  // printf repeats its format for each argument, so two unbroken paths come out as the archive,
  // '|', the text, '|'.
  const std::string command = packer_command(
      "sh -c 'printf \"%s|\" \"$0\" \"$1\" > \"$1.args\"'", archive, text);
  // Started in the root so that a touch run by mistake would leave "x" where the last check looks.
  os2::run_options in_root;
  in_root.work_dir = root_;
  ASSERT_TRUE(os2::run_command(command, in_root).ok()) << command;
  EXPECT_EQ(read(odd + "/FULL.LST.args"), archive + "|" + text + "|");
  EXPECT_FALSE(exists("x"));
}

TEST_F(list_packer_test, backup_copies_the_previous_archive_with_its_time) {
  write("FULL.ZIP", "previous");  // whole, as no check is set
  fs::create_directories(linux_path("back"));
  // Two days back, so that a copy stamped with the present time cannot pass.
  const auto time = fs::last_write_time(linux_path("FULL.ZIP")) - std::chrono::hours(48);
  fs::last_write_time(linux_path("FULL.ZIP"), time);
  backup_previous_archive(dos_path("FULL.ZIP"), dos_path("back/FULL.ZIP"));
  EXPECT_EQ(read("back/FULL.ZIP"), "previous");
  EXPECT_EQ(fs::last_write_time(linux_path("back/FULL.ZIP")), time);

  backup_previous_archive(dos_path("NONE.ZIP"), dos_path("back/NONE.ZIP"));
  EXPECT_FALSE(exists("back/NONE.ZIP"));
}

TEST_F(list_packer_test, an_archive_that_is_not_whole_never_becomes_the_backup) {
  write("FULL.ZIP", "cut short");
  write("back/FULL.ZIP", "the last whole one");
  // The check calls any path with FULL.ZIP in it broken, which makes the source archive count as
  // not whole whatever its bytes are.
  set_archive_check([](const std::string& path) { return path.find("FULL.ZIP") == std::string::npos; });
  backup_previous_archive(dos_path("FULL.ZIP"), dos_path("back/FULL.ZIP"));
  // The check outlasts this test, and others rely on none being set for their plain text archives
  // to count as whole.
  set_archive_check(nullptr);
  EXPECT_EQ(read("back/FULL.ZIP"), "the last whole one");
}

}  // namespace
