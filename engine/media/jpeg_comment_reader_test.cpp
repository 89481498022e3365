/*
 * Checks read_jpeg_comment against JPEGs assembled from the fixture pieces and written as pic.jpg
 * into the test area. One table pairs the bytes of a file with the expected error and, on success,
 * the text as shown. Two further tests cover the caller's string when the open fails, and the
 * optional third argument, which receives the bytes of the segment unaltered.
 */
#include "jpeg_comment_reader.h"

#include <gtest/gtest.h>

#include "area_test_support.h"
#include "media_test_fixtures.h"

using namespace media_fixture;

namespace {

struct reader_case {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* label;
  std::string file;
  jpeg_segment_error result;
  std::string shown;  // checked when the file was read
};

class jpeg_comment_reader_test : public area_test,
                                 public ::testing::WithParamInterface<reader_case> {};

TEST_P(jpeg_comment_reader_test, shows_the_last_comment_before_the_image) {
  const reader_case& c = GetParam();
  write("pic.jpg", c.file);
  std::string comment;
  EXPECT_EQ(read_jpeg_comment(dos_path("pic.jpg"), comment), c.result);
  // The text is not compared after an error, so the empty `shown` of the failing rows says nothing
  // about what the string then holds.
  if (c.result == jpeg_segment_error::none) {
    EXPECT_EQ(comment, c.shown);
  }
}

const std::string sof0 = frame(0xC0, 10, 20, 3);

// CRLF, a lone CR and LF each become one line feed, and one more ends the text: "a\r\nb\r\n" is
// shown as "a\nb\n\n". The 3000 x's come back as 2499 without that last line feed. Lengths 0 and 1
// are errors because the field counts its own two bytes.
INSTANTIATE_TEST_SUITE_P(
    files, jpeg_comment_reader_test,
    ::testing::Values(
        reader_case{"no_comment", baseline_jpeg(1, 1, 3), jpeg_segment_error::none, ""},
        reader_case{"second_of_two", soi + com("first") + app0() + com("second") + sof0 + scan_and_end(),
                    jpeg_segment_error::none, "second\n"},
        reader_case{"after_scan_unseen",
                    soi + com("header") + sof0 + segment(0xDA, bytes({1, 1, 0, 0, 0x3F, 0})) +
                        com("late") + eoi,
                    jpeg_segment_error::none, "header\n"},
        reader_case{"crlf", soi + com("a\r\nb\r\n") + eoi, jpeg_segment_error::none, "a\nb\n\n"},
        reader_case{"cr", soi + com("a\rb\r") + eoi, jpeg_segment_error::none, "a\nb\n\n"},
        reader_case{"lf", soi + com("a\nb\n") + eoi, jpeg_segment_error::none, "a\nb\n\n"},
        // Shown as stored: a doubled backslash would double again at
        // every save of an unchanged comment.
        reader_case{"backslash_kept", soi + com("C:\\PICS") + eoi, jpeg_segment_error::none,
                    "C:\\PICS\n"},
        reader_case{"codepage_letters", soi + com("Gr\x81\xE1" "e") + eoi, jpeg_segment_error::none,
                    "Gr\x81\xE1" "e\n"},
        reader_case{"control_bytes_dropped", soi + com("a\x01\tb\x7F") + eoi, jpeg_segment_error::none,
                    "ab\n"},
        reader_case{"cut_at_buffer", soi + com(std::string(3000, 'x')) + eoi, jpeg_segment_error::none,
                    std::string(2499, 'x')},
        reader_case{"not_a_jpeg", "GIF89a", jpeg_segment_error::not_jpeg, ""},
        reader_case{"cut_in_header", soi + app0().substr(0, 9), jpeg_segment_error::premature_eof, ""},
        reader_case{"cut_in_comment", soi + com("abcdef").substr(0, 6), jpeg_segment_error::premature_eof,
                    ""},
        reader_case{"no_marker_before_end", soi + "plain", jpeg_segment_error::premature_eof, ""},
        reader_case{"length_0", soi + bytes({0xFF, 0xDB, 0, 0}) + eoi, jpeg_segment_error::bad_length,
                    ""},
        reader_case{"comment_length_1", soi + bytes({0xFF, 0xFE, 0, 1}) + eoi,
                    jpeg_segment_error::bad_length, ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(jpeg_comment_reader, a_file_that_cannot_be_opened_leaves_the_buffer) {
  std::string comment = "as set";
  EXPECT_EQ(read_jpeg_comment("C:\\no\\such\\dir\\pic.jpg", comment), jpeg_segment_error::cannot_open);
  EXPECT_EQ(comment, "as set");
}

// The segment as stored, whatever the shown text made of its line ends and
// control bytes; none when the picture has no comment before its image.
TEST_F(area_test, jpeg_comment_reader_hands_back_the_stored_segment) {
  // An empty comment must give an empty string, which is not the same as nullopt, the result for
  // no comment at all.
  const struct {
    std::string file;
    std::optional<std::string> stored;
  } rows[] = {
      {soi + com("first") + app0() + com("a\r\nb\x01\r\n") + sof0 + scan_and_end(), "a\r\nb\x01\r\n"},
      {soi + com("") + eoi, ""},
      {baseline_jpeg(1, 1, 3), std::nullopt},
  };
  for (const auto& r : rows) {
    write("pic.jpg", r.file);
    std::string comment;
    // Fresh for each row, so a value from the row before cannot stand in for the expected nullopt.
    std::optional<std::string> stored;
    EXPECT_EQ(read_jpeg_comment(dos_path("pic.jpg"), comment, &stored), jpeg_segment_error::none);
    EXPECT_EQ(stored, r.stored);
  }
}

}  // namespace
