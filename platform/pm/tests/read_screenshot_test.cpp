// Screenshots read back: the size and colour count the screenshot
// programs check, and a refusal rather than a guess for anything else.
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "png_file.h"
#include "pm/testhooks.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a scratch directory of its own for PNG files, with helpers that carry raw bytes
// to and from it, so that a test can damage a picture or make one up.
class read_screenshot_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. Tests in one process
    // share the name in turn, which works because TearDown removes the directory.
    dir_ = fs::temp_directory_path() / ("zpm_png_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
  // before a test reads them. An empty vector still creates a file, of length 0.
  void write_bytes(const std::string& file, const std::vector<unsigned char>& bytes) const {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<unsigned char> read_bytes(const std::string& file) const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path dir_;
};

TEST_F(read_screenshot_test, ReportsSizeAndDistinctColoursOfWhatScreenshotsWrite) {
  // 4x2: white, black and red, with white and black repeated.
  const std::vector<unsigned char> rgb = {
      255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255,  //
      0,   0,   0,   0, 0, 0, 255, 0, 0, 255, 255, 255,
  };
  ASSERT_TRUE(png_file::write(path("shot.png"), rgb.data(), 4, 2, png_file::layout::rgb));
  auto summary = zpm::test::read_screenshot(path("shot.png"));
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->width, 4);
  EXPECT_EQ(summary->height, 2);
  // Eight pixels but three colours: repeats count once.
  EXPECT_EQ(summary->colours, 3u);
}

TEST_F(read_screenshot_test, RefusesWhatItCannotReadFaithfully) {
  const std::vector<unsigned char> rgb(16 * 16 * 3, 0x80);
  ASSERT_TRUE(png_file::write(path("whole.png"), rgb.data(), 16, 16, png_file::layout::rgb));
  std::vector<unsigned char> whole = read_bytes(path("whole.png"));
  // A 2x1 8-bit grey picture, valid but not the layout screenshots have.
  const std::vector<unsigned char> grey = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
      0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0xd1, 0x49, 0x20, 0x56, 0x00,
      0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x10, 0x68, 0x00, 0x00, 0x00, 0xa3, 0x00,
      0x91, 0x0e, 0x65, 0x2b, 0xb0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
  };
  struct case_ {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  // The truncated case keeps the front half of a good file, PNG signature included, so checking
  // the signature alone would not refuse it.
  const std::vector<case_> cases = {
      {"empty.png", {}},
      {"text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}},
      {"truncated.png", std::vector<unsigned char>(whole.begin(), whole.begin() + whole.size() / 2)},
      {"grey.png", grey},
  };
  for (const case_& c : cases) {
    write_bytes(path(c.name), c.bytes);
    EXPECT_FALSE(zpm::test::read_screenshot(path(c.name))) << c.name;
  }
  // This name is never written, so a file that is absent is told apart from empty.png, which
  // exists.
  EXPECT_FALSE(zpm::test::read_screenshot(path("missing.png")));
}

}  // namespace
