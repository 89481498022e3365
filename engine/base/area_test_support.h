// Shared by the unit tests of the area work: a fresh engine state and a
// temporary directory that the engine reaches by its DOS-form path.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine_state.h"
#include "os2base/drives.h"

class area_test : public ::testing::Test {
 protected:
  void SetUp() override {
    engine() = engine_state{};
    engine().settings.ig_level = 0xFF;
    engine().settings.DESCSEP = '|';
    engine().settings.MULTISTART = '>';
    engine().settings.MULTILINE = 1;
    engine().settings.bracket_left = '[';
    engine().settings.bracket_right = ']';
    std::string pattern = (std::filesystem::temp_directory_path() / "areas_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    os2::forget_cached_listings();
  }
  void TearDown() override {
    std::filesystem::remove_all(root_);
    engine() = engine_state{};
  }

  // Linux path of a name under the temporary root.
  std::string linux_path(const std::string& relative) const { return root_ + "/" + relative; }
  // The same as a DOS-form path on drive C (the Linux root).
  std::string dos_path(const std::string& relative) const {
    std::string path = "C:" + linux_path(relative);
    for (char& c : path) {
      if (c == '/') c = '\\';
    }
    return path;
  }

  void write(const std::string& relative, const std::string& bytes, long long mtime = 0) {
    const std::string path = linux_path(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    if (mtime) {
      // Exactly that second: an offset from the clock's current reading
      // would be a second late whenever the clock ticks in between.
      std::filesystem::last_write_time(
          path, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(mtime)));
    }
    os2::forget_cached_listings();
  }
  std::string read(const std::string& relative) const {
    std::ifstream in(linux_path(relative), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool exists(const std::string& relative) const {
    return std::filesystem::exists(linux_path(relative));
  }

  // Points the current area at directory `relative` with the default
  // files.bbs.
  void use_area(const std::string& relative) {
    std::filesystem::create_directories(linux_path(relative));
    current_area& area = engine().area;
    area.area_path = dos_path(relative) + "\\";
    area.files_bbs_path = area.area_path + "files.bbs";
    area.list_name = "FILES.BBS";
    area.backup_name = "FILES.BAK";
    area.file_count = 1;
    area.area_bytes = 0;
  }

  std::string root_;
};
