/*
 * Runs query_instdir against a profile file in a temporary directory. The fixture points USER_INI
 * there before each test and puts the old setting back afterwards.
 */
#include "profilekeys/instdir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "os2base/profile.h"
#include "profilekeys/profile_key_table.h"

namespace pk = profile_keys;
namespace fs = std::filesystem;

namespace {

// A user profile of the test's own in a fresh directory, through USER_INI.
class QueryInstdir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart. Tests within one process
    // share the path, so each relies on the removal in TearDown to start without a stored key.
    dir_ = fs::temp_directory_path() / ("zarno_instdir_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("USER_INI")) saved_ = old;
    setenv("USER_INI", (dir_ / "user.ini").c_str(), 1);
  }
  void TearDown() override {
    // An unset variable is not the same as an empty one, so it is removed again rather than set to
    // "".
    if (saved_) setenv("USER_INI", saved_->c_str(), 1); else unsetenv("USER_INI");
    fs::remove_all(dir_);
  }
  static bool store(const std::string& bytes) {
    return PrfWriteProfileData(HINI_USERPROFILE, pk::app_settings, pk::key_instdir,
                               bytes.data(), static_cast<ULONG>(bytes.size()));
  }

 private:
  fs::path dir_;
  std::optional<std::string> saved_;
};

TEST_F(QueryInstdir, AbsentKeyIsReportedAndLeavesTheValue) {
  std::string instdir = "unchanged";
  EXPECT_FALSE(pk::query_instdir(instdir));
  EXPECT_EQ(instdir, "unchanged");
}

TEST_F(QueryInstdir, ValueEndsAtItsFirstNulAndIsCutToTheBuffer) {
  struct row {
    std::string stored;
    std::string read;
  };
  // As long as the buffer itself: 2048 bytes go in and 2047 come back.
  const std::string full(pk::instdir_buffer, 'x');
  const row rows[] = {
      {std::string("C:\\ZARNO\0", 9), "C:\\ZARNO"},
      {"C:\\ZARNO", "C:\\ZARNO"},
      {std::string("D:\\\0junk", 8), "D:\\"},
      {full, full.substr(0, pk::instdir_buffer - 1)},
      {full + "more", full.substr(0, pk::instdir_buffer - 1)},
  };
  for (const row& r : rows) {
    ASSERT_TRUE(store(r.stored));
    std::string instdir;
    ASSERT_TRUE(pk::query_instdir(instdir)) << r.read;
    EXPECT_EQ(instdir, r.read);
  }
}

}  // namespace
