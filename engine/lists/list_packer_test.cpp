#include "lists/list_packer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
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
    std::string pattern = (fs::temp_directory_path() / "packer_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    os2::forget_cached_listings();
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string linux_path(const std::string& name) const { return root_ + "/" + name; }
  // DOS form on drive C:, which stands for the Linux root.
  std::string dos_path(const std::string& name) const {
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

  std::string root_;
};

TEST_F(list_packer_test, zip_replaces_the_previous_archive) {
  write("FULL.ZIP", "old archive");
  write("FULL.LST", "list\r\n");
  EXPECT_TRUE(pack_list("zip -j -q", dos_path("full.zip"), dos_path("full.lst")));
  EXPECT_EQ(read("FULL.ZIP").substr(0, 2), "PK");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_)) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"FULL.LST", "FULL.ZIP"}));
}

TEST_F(list_packer_test, a_failing_packer_keeps_the_previous_archive) {
  const struct {
    const char* what;
    const char* packer;
    bool had_archive;
  } cases[] = {
      {"packer exits with an error", "false", true},
      {"packer leaves a broken archive", "sh -c 'echo broken > \"$0\"; exit 3'", true},
      {"packer cannot be found", "no-such-packer-anywhere", true},
      {"packer succeeds without an archive", "true", true},
      {"no previous archive", "sh -c 'echo broken > \"$0\"; exit 3'", false},
  };
  for (const auto& c : cases) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    if (c.had_archive) write("FULL.ZIP", "previous archive");
    write("FULL.LST", "list\r\n");
    EXPECT_FALSE(pack_list(c.packer, dos_path("FULL.ZIP"), dos_path("FULL.LST"))) << c.what;
    if (c.had_archive) {
      EXPECT_EQ(read("FULL.ZIP"), "previous archive") << c.what;
    } else {
      EXPECT_FALSE(exists("FULL.ZIP")) << c.what;
    }
    EXPECT_FALSE(exists("FULL.ZIP~")) << c.what;
    EXPECT_EQ(read("FULL.LST"), "list\r\n") << c.what;
  }
}

TEST_F(list_packer_test, each_path_reaches_the_packer_as_one_argument) {
  // The packer text keeps its own '%' and quotes; the paths cannot add words.
  const std::string odd = "a b;'c' $(touch x)";
  fs::create_directories(linux_path(odd));
  const std::string archive = linux_path(odd + "/FULL.ZIP");
  const std::string text = linux_path(odd + "/FULL.LST");
  const std::string command = packer_command(
      "sh -c 'printf \"%s|\" \"$0\" \"$1\" > \"$1.args\"'", archive, text);
  os2::run_options in_root;
  in_root.work_dir = root_;
  ASSERT_TRUE(os2::run_command(command, in_root).ok()) << command;
  EXPECT_EQ(read(odd + "/FULL.LST.args"), archive + "|" + text + "|");
  EXPECT_FALSE(exists("x"));
}

TEST_F(list_packer_test, backup_copies_the_previous_archive_with_its_time) {
  write("FULL.ZIP", "previous");
  fs::create_directories(linux_path("back"));
  const auto time = fs::last_write_time(linux_path("FULL.ZIP")) - std::chrono::hours(48);
  fs::last_write_time(linux_path("FULL.ZIP"), time);
  backup_previous_archive(dos_path("FULL.ZIP"), dos_path("back/FULL.ZIP"));
  EXPECT_EQ(read("back/FULL.ZIP"), "previous");
  EXPECT_EQ(fs::last_write_time(linux_path("back/FULL.ZIP")), time);

  backup_previous_archive(dos_path("NONE.ZIP"), dos_path("back/NONE.ZIP"));
  EXPECT_FALSE(exists("back/NONE.ZIP"));
}

}  // namespace
