/*
 * Runs write_jpeg_comment on small files in the test area and compares the output byte for byte.
 * The rewrite helper first gives the output the content "previous", which a success must replace
 * and a failure must leave alone; the two tables of cases check one side each. Single tests add
 * the length field, the warning on stderr, and outputs that must not come into being.
 */
#include "jpeg_comment_rewrite.h"

#include <gtest/gtest.h>

#include "area_test_support.h"
#include "media_test_fixtures.h"

using namespace media_fixture;

namespace {

class jpeg_rewrite_test : public area_test {
 protected:
  // Rewrites `input` into out.jpg (which holds "previous" before).
  int rewrite(const std::string& input, const std::string& text,
              jpeg_segment_error* why = nullptr) {
    write("in.jpg", input);
    write("out.jpg", "previous");
    return write_jpeg_comment(dos_path("in.jpg"), dos_path("out.jpg"), text, why);
  }
};

struct rewrite_case {
  const char* label;
  std::string input;
  std::string text;
  std::string expected;
};

class jpeg_rewrite_result : public jpeg_rewrite_test,
                            public ::testing::WithParamInterface<rewrite_case> {};

TEST_P(jpeg_rewrite_result, is_byte_exact) {
  const rewrite_case& c = GetParam();
  // Stops here on a failure, as the output would then still hold "previous" and the comparison
  // would only add noise.
  ASSERT_EQ(rewrite(c.input, c.text), 0);
  EXPECT_EQ(read("out.jpg"), c.expected);
}

const std::string sof0 = frame(0xC0, 10, 20, 3);
// The frame header without its two marker bytes, then the image. The rows put FF C0 before it by
// hand, because the rewrite writes that marker itself after the comment.
const std::string tail = sof0.substr(2) + scan_and_end();

// Fill bytes and "junk" are missing from the expected files because each copied segment gets a
// newly written 0xFF and code. The late comment stays, since nothing after the frame header is
// parsed. With only SOI and EOI, the end marker takes the place of the frame header.
INSTANTIATE_TEST_SUITE_P(
    files, jpeg_rewrite_result,
    ::testing::Values(
        rewrite_case{"two_comments_become_one",
                     soi + com("old 1") + app0() + com("old 2") + dqt() + sof0 + scan_and_end(), "new",
                     soi + app0() + dqt() + com("new") + bytes({0xFF, 0xC0}) + tail},
        rewrite_case{"comment_after_frame_stays",
                     soi + app0() + sof0 + com("late") + scan_and_end(), "new",
                     soi + app0() + com("new") + bytes({0xFF, 0xC0}) + sof0.substr(2) + com("late") +
                         scan_and_end()},
        rewrite_case{"empty_text_removes_comments", soi + com("old") + app0() + sof0 + scan_and_end(),
                     "", soi + app0() + bytes({0xFF, 0xC0}) + tail},
        rewrite_case{"progressive", soi + app0() + frame(0xC2, 1, 1, 1) + eoi, "p",
                     soi + app0() + com("p") + frame(0xC2, 1, 1, 1) + eoi},
        rewrite_case{"only_soi_and_eoi", soi + eoi, "text", soi + com("text") + eoi},
        rewrite_case{"fill_bytes_before_a_marker",
                     soi + bytes({0xFF, 0xFF}) + app0() + sof0 + scan_and_end(), "x",
                     soi + app0() + com("x") + bytes({0xFF, 0xC0}) + tail},
        rewrite_case{"garbage_between_segments", soi + app0() + "junk" + dqt() + sof0 + scan_and_end(),
                     "x", soi + app0() + dqt() + com("x") + bytes({0xFF, 0xC0}) + tail}),
    [](const auto& info) { return std::string(info.param.label); });

// 2047 characters and the two length bytes make 2049, which is 0x0801, so both bytes of the field
// are non-zero and a swapped order would show.
TEST_F(jpeg_rewrite_test, the_length_counts_the_text_and_itself) {
  const std::string text(2047, 't');
  ASSERT_EQ(rewrite(soi + eoi, text), 0);
  EXPECT_EQ(read("out.jpg"), soi + bytes({0xFF, 0xFE, 0x08, 0x01}) + text + eoi);
}

// Four stray bytes give one warning, not four, and the rewrite still succeeds.
TEST_F(jpeg_rewrite_test, garbage_is_reported) {
  testing::internal::CaptureStderr();
  ASSERT_EQ(rewrite(soi + app0() + "junk" + sof0 + eoi, "x"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: garbage data found in JPEG file\n");
}

struct failure_case {
  const char* label;
  std::string input;
  jpeg_segment_error why;
};

class jpeg_rewrite_failure : public jpeg_rewrite_test,
                             public ::testing::WithParamInterface<failure_case> {};

TEST_P(jpeg_rewrite_failure, leaves_the_output_as_it_was) {
  // Starts as none, which no row expects, so a reason that was never stored fails the test.
  jpeg_segment_error why = jpeg_segment_error::none;
  EXPECT_EQ(rewrite(GetParam().input, "new", &why), 5);
  EXPECT_EQ(why, GetParam().why);
  EXPECT_EQ(read("out.jpg"), "previous");
}

// A single byte before SOI is enough for not_jpeg. The segment cut to 10 bytes announces 14 bytes
// of payload and has 6. Bad lengths and cut ends appear both for a comment, which is skipped, and
// for another segment, which is copied, because separate code reads the two.
INSTANTIATE_TEST_SUITE_P(
    files, jpeg_rewrite_failure,
    ::testing::Values(
        failure_case{"not_a_jpeg", "PK\x03\x04 an archive", jpeg_segment_error::not_jpeg},
        failure_case{"soi_later", "x" + soi + eoi, jpeg_segment_error::not_jpeg},
        failure_case{"empty", "", jpeg_segment_error::not_jpeg},
        failure_case{"sos_before_frame", soi + app0() + scan_and_end(),
                     jpeg_segment_error::sos_before_sof},
        failure_case{"ends_before_frame", soi + app0(), jpeg_segment_error::premature_eof},
        failure_case{"cut_in_segment", soi + app0().substr(0, 10), jpeg_segment_error::premature_eof},
        failure_case{"cut_in_comment", soi + com("abcdef").substr(0, 5),
                     jpeg_segment_error::premature_eof},
        failure_case{"cut_in_length", soi + bytes({0xFF, 0xE0, 0x00}), jpeg_segment_error::premature_eof},
        failure_case{"length_1", soi + bytes({0xFF, 0xE0, 0x00, 0x01}) + sof0 + eoi,
                     jpeg_segment_error::bad_length},
        failure_case{"comment_length_0", soi + bytes({0xFF, 0xFE, 0x00, 0x00}) + sof0 + eoi,
                     jpeg_segment_error::bad_length}),
    [](const auto& info) { return std::string(info.param.label); });

// Covers an output that exists and one that does not: the first keeps its content, the second is
// not created. The reason is left out here, so the default null pointer is exercised too.
TEST_F(jpeg_rewrite_test, an_input_that_cannot_be_opened_never_touches_the_output) {
  write("out.jpg", "previous");
  EXPECT_EQ(write_jpeg_comment(dos_path("missing.jpg"), dos_path("out.jpg"), "x"), 5);
  EXPECT_EQ(read("out.jpg"), "previous");
  EXPECT_EQ(write_jpeg_comment(dos_path("missing.jpg"), dos_path("new.jpg"), "x"), 5);
  EXPECT_FALSE(exists("new.jpg"));
}

// Here the input opens and the failure comes from the scan, at the first byte, which is not 0xFF.
TEST_F(jpeg_rewrite_test, a_failed_rewrite_leaves_no_new_output_behind) {
  write("in.jpg", "not a picture");
  EXPECT_EQ(write_jpeg_comment(dos_path("in.jpg"), dos_path("new.jpg"), "x"), 5);
  EXPECT_FALSE(exists("new.jpg"));
}

}  // namespace
