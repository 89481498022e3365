// Helpers the platform layer's tests share: a scratch directory made and
// removed by each test, raw file access that bypasses the layer, and a way
// to run a check in a second process.
#pragma once
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "os2base/drives.h"

namespace os2_test {

class scratch_dir : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/os2base.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::string path(const std::string& rel) const { return root + "/" + rel; }

  std::string root;
};

inline void write_raw(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_raw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool exists_raw(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Names in a directory exactly as on disk.
inline std::set<std::string> names_in(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.insert(e.path().filename().string());
  }
  return names;
}

// Runs `body` in a forked process and returns its result (0..255), or -1
// when the child did not exit normally.
inline int in_child(const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Sets an environment variable for the life of the object.
class scoped_env {
 public:
  scoped_env(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      had_ = true;
      old_ = old;
    }
    setenv(name, value.c_str(), 1);
  }
  ~scoped_env() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }
  scoped_env(const scoped_env&) = delete;
  scoped_env& operator=(const scoped_env&) = delete;

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// A scratch directory that is drive D: for the test, with no listing of
// an earlier test's directories kept before or after it.
class drive_d_scratch : public scratch_dir {
 protected:
  void SetUp() override {
    scratch_dir::SetUp();
    drive_d_ = std::make_unique<scoped_env>("ZARNO_DRIVE_D", root + "/");
    os2::forget_cached_listings();
  }
  void TearDown() override {
    drive_d_.reset();
    os2::forget_cached_listings();
    scratch_dir::TearDown();
  }

 private:
  std::unique_ptr<scoped_env> drive_d_;
};

}  // namespace os2_test
