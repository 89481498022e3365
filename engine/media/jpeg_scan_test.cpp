/*
 * Gives scan_jpeg whole files and checks its result, the record it fills and the comment text it
 * gathers. The scan helper writes the file, empties comment_text, then opens, scans and closes the
 * stream of the run's one record. Record and text both outlive a scan: the text would grow from
 * test to test if not emptied, and the size fields keep older values unless a frame header is read
 * in full.
 */
#include "jpeg_scan.h"

#include <gtest/gtest.h>

#include "area_test_support.h"
#include "media_test_fixtures.h"

using namespace media_fixture;

namespace {

class jpeg_scan_test : public area_test {
 protected:
  // Scans `content` as a file; the result of scan_jpeg.
  int scan(const std::string& content) {
    write("pic.jpg", content);
    comment_text.clear();
    jpeg_info& info = run_jpeg_info();
    EXPECT_TRUE(info.stream.open(dos_path("pic.jpg")));
    const int result = scan_jpeg(info);
    info.stream.close();
    return result;
  }
};

TEST_F(jpeg_scan_test, reads_the_frame_header) {
  // Height comes before width in this call, as it does in the frame header.
  ASSERT_EQ(scan(baseline_jpeg(480, 640, 3)), 1);
  const jpeg_info& info = run_jpeg_info();
  EXPECT_EQ(info.width, 640);
  EXPECT_EQ(info.height, 480);
  EXPECT_EQ(info.components, 3);
  EXPECT_EQ(info.precision, 8);
  EXPECT_EQ(info.soi_offset, 0);
}

TEST_F(jpeg_scan_test, extended_sequential_frames_count) {
  EXPECT_EQ(scan(soi + frame(0xC1, 5, 6, 1) + scan_and_end()), 1);
}

// FF FF 12 looks like a marker, but its code is not SOI, so the search goes on. After the real SOI
// the stream stands at 130, and going back two bytes gives 128.
TEST_F(jpeg_scan_test, data_in_front_of_the_picture_is_passed_over) {
  const std::string junk = std::string(100, 'j') + bytes({0xFF, 0xFF, 0x12}) + std::string(25, 'k');
  ASSERT_EQ(junk.size(), 128u);
  ASSERT_EQ(scan(junk + baseline_jpeg(7, 9, 3)), 1);
  EXPECT_EQ(run_jpeg_info().soi_offset, 128);
  EXPECT_EQ(run_jpeg_info().width, 9);
}

// The thumbnail lies inside the APP1 payload, which is skipped by its length, so its markers are
// never met.
TEST_F(jpeg_scan_test, the_main_frame_counts_not_a_thumbnail_in_app1) {
  const std::string thumbnail = soi + frame(0xC0, 16, 16, 3) + eoi;
  const std::string app1 = segment(0xE1, std::string("Exif\0\0", 6) + thumbnail);
  ASSERT_EQ(scan(soi + app1 + dqt() + frame(0xC0, 1200, 1600, 3) + scan_and_end()), 1);
  EXPECT_EQ(run_jpeg_info().width, 1600);
  EXPECT_EQ(run_jpeg_info().height, 1200);
}

// 0xC2 is passed over like any other segment, so the walk goes on through the image data: FF 00 is
// no marker there, and FF D1 has no length to read. The result is 0, yet both comments are kept.
TEST_F(jpeg_scan_test, a_progressive_picture_is_read_to_its_end_with_its_comments) {
  const std::string picture = soi + com("before") + frame(0xC2, 10, 10, 3) +
                              segment(0xDA, bytes({1, 1, 0, 0, 0x3F, 0})) +
                              bytes({0xFF, 0x00, 0xFF, 0xD1}) + com("after") + eoi;
  EXPECT_EQ(scan(picture), 0);
  EXPECT_EQ(comment_text, "beforeafter");
}

TEST_F(jpeg_scan_test, comments_follow_each_other_and_stop_at_the_frame) {
  EXPECT_EQ(scan(soi + com("ab") + app0() + com("cd") + frame(0xC0, 1, 1, 1) + com("ef") +
                 scan_and_end()),
            1);
  EXPECT_EQ(comment_text, "abcd");
}

// The sized constructor keeps the NUL in the text. The bytes are appended first and then cut back
// to the length before this segment, which leaves "keep".
TEST_F(jpeg_scan_test, a_comment_with_a_nul_byte_adds_nothing) {
  scan(soi + com("keep") + com(std::string("drop\0", 5)) + frame(0xC0, 1, 1, 1) + eoi);
  EXPECT_EQ(comment_text, "keep");
}

TEST_F(jpeg_scan_test, a_long_comment_is_cut_and_its_rest_never_read_as_markers) {
  // The rest holds what would look like a frame header of another size.
  const std::string rest = bytes({0xFF, 0xC0, 0, 11, 8, 0, 9, 0, 9, 3}) + std::string(480, 'r');
  // The text has 3000 characters, of which 2499 are kept and 501 skipped. The false header starts
  // at 2510, inside the skipped part; if read, it would give a width of 9 instead of 200.
  const std::string text = std::string(2510, 'c') + rest;
  ASSERT_EQ(scan(soi + com(text) + frame(0xC0, 100, 200, 3) + eoi), 1);
  EXPECT_EQ(comment_text, std::string(2499, 'c'));
  EXPECT_EQ(run_jpeg_info().width, 200);
}

struct unusable_case {
  const char* label;
  std::string content;
};

class jpeg_scan_unusable : public jpeg_scan_test,
                           public ::testing::WithParamInterface<unusable_case> {};

TEST_P(jpeg_scan_unusable, gives_zero) { EXPECT_EQ(scan(GetParam().content), 0); }

// In the length_0 and length_1 rows a usable frame header follows the bad segment, so the 0 shows
// that the walk stopped at the length. The zero rows hold a complete header that fails only on its
// values, while cut_in_frame_header ends after five of the eight bytes needed.
INSTANTIATE_TEST_SUITE_P(
    files, jpeg_scan_unusable,
    ::testing::Values(
        unusable_case{"empty", ""},
        unusable_case{"no_start_of_image", "plain text \xFF\xD9 and more"},
        unusable_case{"only_start_of_image", soi},
        unusable_case{"zero_width", soi + frame(0xC0, 10, 0, 3) + eoi},
        unusable_case{"zero_height", soi + frame(0xC0, 0, 10, 3) + eoi},
        unusable_case{"zero_components", soi + frame(0xC0, 10, 10, 0) + eoi},
        unusable_case{"length_0", soi + bytes({0xFF, 0xDB, 0, 0}) + frame(0xC0, 1, 1, 1)},
        unusable_case{"length_1", soi + bytes({0xFF, 0xDB, 0, 1}) + frame(0xC0, 1, 1, 1)},
        unusable_case{"cut_in_frame_header", soi + frame(0xC0, 10, 10, 3).substr(0, 7)},
        unusable_case{"cut_in_length", soi + bytes({0xFF, 0xDB, 0})},
        unusable_case{"segment_longer_than_file", soi + bytes({0xFF, 0xDB, 0xFF, 0xFF, 1, 2})},
        unusable_case{"cut_in_comment", soi + com("abcdef").substr(0, 6)}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
