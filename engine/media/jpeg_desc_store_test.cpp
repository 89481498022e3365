/*
 * Follows a description on its way into a JPEG: first the conversion to comment text alone, then
 * store_desc_in_jpeg on files in the test area. Files are written with a fixed old time, so the
 * tests can see whether it was given back after the rewrite.
 */
#include <gtest/gtest.h>

#include "jpeg_desc_text.h"
#include "media.h"
#include "media_test_fixtures.h"
#include "media_work_dir_test_support.h"
#include "os2base/files.h"

using namespace media_fixture;

namespace {

// The separator before "[ Resinfo" stays and becomes the line feed after "Sunset"; "one|two" gets
// none at its end.
TEST(jpeg_comment_from_description, lines_become_lines_and_the_information_stays_out) {
  EXPECT_EQ(jpeg_comment_from_description("Sunset|[ Resinfo: 2 x 1 RGB ]", '|'), "Sunset\n");
  EXPECT_EQ(jpeg_comment_from_description("one|two", '|'), "one\ntwo");
  EXPECT_EQ(jpeg_comment_from_description("", '|'), "");
  EXPECT_EQ(jpeg_comment_from_description(std::string(3000, 'd'), '|'), std::string(2047, 'd'));
}

class jpeg_desc_store_test : public work_dir_test {
 protected:
  // A time that a fresh write would not produce, so finding it again shows that it was set back.
  static constexpr long long old_time = 1000000000;
  void put(const std::string& bytes) {
    use_area("area");
    write("area/PIC.JPG", bytes, old_time);
  }
  void store(const std::string& description) {
    store_desc_in_jpeg(engine().area.area_path, "PIC.JPG", description);
  }
  long long mtime() { return os2::query_file_info(dos_path("area/PIC.JPG")).mtime; }
  void expect_clean() {
    EXPECT_FALSE(exists("work/zarno.jpg"));
    expect_back_at_start();
  }
};

const std::string sof0 = frame(0xC0, 10, 20, 3);
const std::string plain = soi + app0() + sof0 + scan_and_end();

// The comment stands directly before the frame header, where the rewrite puts it, so this serves
// both as input and as expected result.
std::string with_comment(const std::string& text) {
  return soi + app0() + com(text) + sof0 + scan_and_end();
}

TEST_F(jpeg_desc_store_test, a_picture_without_comment_gets_the_description) {
  put(plain);
  store("Sunset at sea|[ Resinfo: 20 x 10 RGB ]");
  EXPECT_EQ(read("area/PIC.JPG"), with_comment("Sunset at sea\n"));
  EXPECT_EQ(mtime(), old_time);
  expect_clean();
}

TEST_F(jpeg_desc_store_test, an_existing_comment_stays_unless_overwriting) {
  put(with_comment("Original"));
  store("New text");
  EXPECT_EQ(read("area/PIC.JPG"), with_comment("Original"));
  expect_clean();
  engine().options.overwrite_comments = true;
  store("New text");
  EXPECT_EQ(read("area/PIC.JPG"), with_comment("New text"));
  EXPECT_EQ(mtime(), old_time);
  expect_clean();
}

// Overwriting is not switched on, so "Harbour" can get in only if the creator line does not count
// as a comment.
TEST_F(jpeg_desc_store_test, a_creator_line_alone_counts_as_no_comment) {
  put(with_comment("CREATOR: gd-jpeg v1.0"));
  store("Harbour");
  EXPECT_EQ(read("area/PIC.JPG"), with_comment("Harbour"));
}

TEST_F(jpeg_desc_store_test, an_empty_description_removes_the_comments_when_overwriting) {
  engine().options.overwrite_comments = true;
  put(with_comment("Original"));
  store("");
  EXPECT_EQ(read("area/PIC.JPG"), plain);
}

// The SOI near the end must not make this a JPEG: the rewrite wants it in the first two bytes.
// Overwriting is on so that the call gets as far as the rewrite.
TEST_F(jpeg_desc_store_test, an_archive_stays_byte_for_byte_with_its_date) {
  engine().options.overwrite_comments = true;
  const std::string archive = "PK\x03\x04" + std::string(100, 'z') + soi + eoi;
  use_area("area");
  write("area/FILES.ZIP", archive, old_time);
  store_desc_in_jpeg(engine().area.area_path, "FILES.ZIP", "An archive");
  EXPECT_EQ(read("area/FILES.ZIP"), archive);
  EXPECT_EQ(os2::query_file_info(dos_path("area/FILES.ZIP")).mtime, old_time);
  expect_clean();
}

// With overwriting on, the comment test cannot end the call early, so it reaches the open that
// fails.
TEST_F(jpeg_desc_store_test, a_missing_picture_with_overwriting_says_so) {
  engine().options.overwrite_comments = true;
  use_area("area");
  testing::internal::CaptureStdout();
  store("text");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Mist\n");
  EXPECT_FALSE(exists("area/PIC.JPG"));
  expect_clean();
}

}  // namespace
