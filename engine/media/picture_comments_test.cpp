/*
 * Checks the three comment functions on small pictures built in memory or by libtiff. Each test
 * puts a picture in the work directory, calls the function, and compares the result code and
 * extracted_desc. Most of them also check that the picture is gone and that the current drive and
 * directory are those saved in SetUp. copy_to_work makes the work directory current, so a bare
 * file name finds the picture.
 */
#include "picture_comments.h"

#include <gtest/gtest.h>

#include "archives.h"
#include "media_test_fixtures.h"
#include "media_tiff_fixture.h"
#include "media_work_dir_test_support.h"

using namespace media_fixture;

namespace {

class picture_comments_test : public work_dir_test {};

struct jpeg_desc_case {
  const char* label;
  std::string content;
  int result;
  const char* description;  // checked on result 0
};

// Joins the work directory fixture with a gtest parameter, so that each row of the table runs as a
// test of its own.
class jpeg_comment_desc_test : public picture_comments_test,
                               public ::testing::WithParamInterface<jpeg_desc_case> {};

TEST_P(jpeg_comment_desc_test, reads_filters_and_cleans_up) {
  const jpeg_desc_case& c = GetParam();
  copy_to_work("PIC.JPG", c.content);
  // A description file left from earlier must be removed by the call as well, not just the
  // picture.
  write("work/file_id.diz", "stale");
  EXPECT_EQ(jpeg_comment_desc("PIC.JPG"), c.result);
  // The other rows hold nullptr as description, which must not be compared with a string.
  if (c.result == jpeg_desc_found) {
    EXPECT_EQ(extracted_desc, c.description);
  }
  EXPECT_FALSE(exists("work/PIC.JPG"));
  EXPECT_FALSE(exists("work/file_id.diz"));
  expect_back_at_start();
}

std::string jpeg_with(const std::string& comment) { return baseline_jpeg(10, 10, 3, com(comment)); }

// The rows cover each result that depends on the file's content: 0, 10 and 23. A lone carriage
// return is dropped and does not end a line, so "one\rtwo\r" gives "onetwo". The literal before
// "e" is split because the compiler would otherwise read that letter as one more hex digit of
// \xE1.
INSTANTIATE_TEST_SUITE_P(
    comments, jpeg_comment_desc_test,
    ::testing::Values(
        jpeg_desc_case{"one_line", jpeg_with("Sunset"), 0, "Sunset"},
        jpeg_desc_case{"lines_joined", jpeg_with("one\ntwo\nthree\n"), 0, "one|two|three"},
        jpeg_desc_case{"creator_only", jpeg_with("CREATOR: gd-jpeg v1.0"), 10, nullptr},
        jpeg_desc_case{"title_empty_compressor", jpeg_with("Title\n\nby VT-Compress"), 0, "Title"},
        jpeg_desc_case{"crlf_lines", jpeg_with("one\r\ntwo\r\n"), 0, "one|two"},
        jpeg_desc_case{"cr_only_lines", jpeg_with("one\rtwo\r"), 0, "onetwo"},
        jpeg_desc_case{"codepage_letters", jpeg_with("Gr\x81\xE1" "e"), 0, "Gre"},
        jpeg_desc_case{"no_comment", baseline_jpeg(10, 10, 3), 10, nullptr},
        jpeg_desc_case{"progressive", soi + com("text") + frame(0xC2, 1, 1, 3) + eoi, 23, nullptr},
        jpeg_desc_case{"not_a_jpeg", "PK\x03\x04", 23, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// With comments off the functions return early, but the picture still has to be deleted: 21 for
// the JPEG, 1 for the GIF.
TEST_F(picture_comments_test, switched_off_comments_are_not_read) {
  engine().options.comments_off = true;
  copy_to_work("PIC.JPG", jpeg_with("Sunset"));
  EXPECT_EQ(jpeg_comment_desc("PIC.JPG"), jpeg_desc_comments_off);
  EXPECT_FALSE(exists("work/PIC.JPG"));
  copy_to_work("PIC.GIF", gif(1, 1, 0, gif_comment("x") + gif_image(1, 1)));
  EXPECT_EQ(gif_comment_desc("PIC.GIF"), 1);
  EXPECT_FALSE(exists("work/PIC.GIF"));
  expect_back_at_start();
}

TEST_F(picture_comments_test, a_missing_jpeg_cannot_be_opened) {
  // An unrelated empty file; the call is here for its change to the work directory.
  copy_to_work("OTHER", "");
  EXPECT_EQ(jpeg_comment_desc("PIC.JPG"), jpeg_desc_cannot_open);
  expect_back_at_start();
}

// The current directory is not changed here, so the picture can only be found and deleted through
// its full path.
TEST_F(picture_comments_test, a_full_path_is_deleted_where_it_is) {
  write("work/zarno.jpg", jpeg_with("Sunset"));
  EXPECT_EQ(jpeg_comment_desc(dos_path("work/zarno.jpg")), jpeg_desc_found);
  EXPECT_EQ(extracted_desc, "Sunset");
  EXPECT_FALSE(exists("work/zarno.jpg"));
}

// In the last row the note cuts the line from "VT-Compress" on, but the space before it stays,
// hence "Sunset |Beach". The JPEG filter would drop that whole line.
TEST_F(picture_comments_test, gif_comments) {
  struct gif_case {
    std::string comments;
    int result;
    const char* description;
  };
  const gif_case cases[] = {
      {gif_comment("Title\nCREATOR: tool"), 0, "Title"},
      {gif_comment("CREATOR: tool"), 1, nullptr},
      {"", 1, nullptr},
      {gif_comment("Sunset VT-Compress\nBeach"), 0, "Sunset |Beach"},
  };
  for (const gif_case& c : cases) {
    copy_to_work("PIC.GIF", gif(8, 8, 7, c.comments + gif_image(1, 1)));
    EXPECT_EQ(gif_comment_desc("PIC.GIF"), c.result);
    if (c.result == 0) {
      EXPECT_EQ(extracted_desc, c.description);
    }
    EXPECT_FALSE(exists("work/PIC.GIF"));
    expect_back_at_start();
  }
}

TEST_F(picture_comments_test, a_broken_gif_has_no_comment) {
  // The signature alone, with nothing after it.
  copy_to_work("PIC.GIF", "GIF89a");
  EXPECT_EQ(gif_comment_desc("PIC.GIF"), 1);
  EXPECT_FALSE(exists("work/PIC.GIF"));
}

TEST_F(picture_comments_test, tiff_descriptions) {
  struct tiff_case {
    const char* description;
    int result;
    const char* expected;
  };
  const tiff_case cases[] = {
      {"word\n", 0, "word"},
      {"CREATOR: scanner", 1, nullptr},
      {nullptr, 1, nullptr},
  };
  for (const tiff_case& c : cases) {
    tiff_fields fields;
    fields.description = c.description;
    // libtiff writes the picture itself, by Linux path, so copy_to_work is then called with
    // another name only to enter the work directory.
    ASSERT_TRUE(write_tiff(linux_path("work/PIC.TIF"), fields));
    copy_to_work("OTHER", "");
    EXPECT_EQ(tiff_comment_desc("PIC.TIF"), c.result);
    if (c.result == 0) {
      EXPECT_EQ(extracted_desc, c.expected);
    }
    EXPECT_FALSE(exists("work/PIC.TIF"));
    expect_back_at_start();
  }
}

}  // namespace
