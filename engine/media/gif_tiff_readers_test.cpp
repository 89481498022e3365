/*
 * Runs the GIF and TIFF readers on small pictures generated for each test and checks the return
 * code together with the global result text. Info mode is judged by resinfo_text, comment mode by
 * extracted_desc. Several tests put a marker value into a global beforehand, to show whether a
 * call replaced it, left it alone or was misled by it. The shared comment filter is also tested
 * directly, without any file.
 */
#include "gif_tiff_readers.h"

#include <gtest/gtest.h>

#include "archives.h"
#include "area_test_support.h"
#include "jpeg_scan.h"
#include "media.h"
#include "media_test_fixtures.h"
#include "media_tiff_fixture.h"

using namespace media_fixture;

namespace {

// The cut runs up to the line feed but not over it, so "CREATOR: tool\nTitle" keeps the separator
// and gives "|Title". Text in front of the marker stays, including the blank after "Sunset".
TEST(picture_comment_filter, drops_tool_notes_to_the_end_of_their_line) {
  struct filter_case {
    const char* text;
    const char* expected;
  };
  const filter_case cases[] = {
      {"Title\nCREATOR: gd-jpeg", "Title|"},
      {"CREATOR: tool\nTitle", "|Title"},
      {"Sunset VT-Compress 1.0\nBeach", "Sunset |Beach"},
      {"a\r\nb", "a|b"},
      {"Caf\x82 au lait", "Caf au lait"},
      {"one\n\ntwo\n", "one||two|"},
      {"", ""},
  };
  for (const filter_case& c : cases) {
    EXPECT_EQ(filter_picture_comment(c.text, '|'), c.expected) << c.text;
  }
}

class gif_reader_test : public area_test {
 protected:
  // Reuses one file name, so each call replaces the picture of the call before.
  std::string gif_path(const std::string& content) {
    write("pic.gif", content);
    return dos_path("pic.gif");
  }
};

// giflib reports the header's value plus one: 7 becomes 8 bits and 1 << 8 = 256 colours, 2 becomes
// 3 bits and 8 colours. The size is that of the image, 4 x 3, not of the 10 x 10 screen.
TEST_F(gif_reader_test, colours_come_from_the_screens_colour_resolution) {
  ASSERT_EQ(gif_info(gif_path(gif(10, 10, 7, gif_image(4, 3))), false), 0);
  EXPECT_EQ(resinfo_text, "|[ Resinfo: 4 x 3 x 256 ]");
  ASSERT_EQ(gif_info(gif_path(gif(10, 10, 2, gif_image(4, 3))), false), 0);
  EXPECT_EQ(resinfo_text, "|[ Resinfo: 4 x 3 x 8 ]");
}

// The comment in front must be passed over, and neither the later 50 x 50 image nor the 100 x 100
// screen may supply the size.
TEST_F(gif_reader_test, the_first_image_decides) {
  ASSERT_EQ(gif_info(gif_path(gif(100, 100, 0, gif_comment("x") + gif_image(3, 2) + gif_image(50, 50))),
                     false),
            0);
  EXPECT_EQ(resinfo_text, "|[ Resinfo: 3 x 2 x 2 ]");
}

TEST_F(gif_reader_test, no_image_no_information) {
  resinfo_text = "before";
  EXPECT_EQ(gif_info(gif_path(gif(10, 10, 7, gif_comment("only"))), false), 1);
  EXPECT_EQ(resinfo_text, "before");
}

TEST_F(gif_reader_test, broken_files_give_nothing) {
  const std::string whole = gif(10, 10, 7, gif_image(4, 3));
  for (std::size_t length : {0ul, 5ul, 12ul, 20ul, 25ul}) {
    EXPECT_EQ(gif_info(gif_path(whole.substr(0, length)), false), 1) << length;
  }
  // '!' opens an extension; 'g' is then its label and 'a' a block length of 97, more than the file
  // has left.
  EXPECT_EQ(gif_info(gif_path(gif(10, 10, 7, "!garbage")), false), 1);
  EXPECT_EQ(gif_info(dos_path("missing.gif"), false), 1);
}

// The two comments join to "Title\nCREATOR: tool\nMore" before filtering. Dropping the tool note
// leaves both line feeds, hence the two separators.
TEST_F(gif_reader_test, comment_mode_collects_and_filters_comments) {
  const std::string picture =
      gif(10, 10, 7, gif_comment("Title\nCREATOR: tool") + gif_image(2, 2) + gif_comment("\nMore"));
  ASSERT_EQ(gif_info(gif_path(picture), true), 0);
  EXPECT_EQ(extracted_desc, "Title||More");
}

// A GIF sub-block carries at most 255 bytes, so 2100 characters span several and the limit must
// hold across them.
TEST_F(gif_reader_test, comment_mode_keeps_at_most_1999_characters) {
  ASSERT_EQ(gif_info(gif_path(gif(10, 10, 7, gif_comment(std::string(2100, 'a')) + gif_image(1, 1))),
                     true),
            0);
  EXPECT_EQ(extracted_desc, std::string(1999, 'a'));
}

// A GIF without a comment succeeds and clears the old text, whereas a TIFF without a description
// returns 1.
TEST_F(gif_reader_test, comment_mode_without_comment_gives_an_empty_text) {
  extracted_desc = "old";
  ASSERT_EQ(gif_info(gif_path(gif(10, 10, 7, gif_image(1, 1))), true), 0);
  EXPECT_EQ(extracted_desc, "");
}

class tiff_reader_test : public area_test {
 protected:
  std::string tiff_path(const tiff_fields& f) {
    // EXPECT rather than ASSERT, because ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(write_tiff(linux_path("pic.tif"), f));
    os2::forget_cached_listings();
    return dos_path("pic.tif");
  }
};

// The depth shown is samples times bits per sample: 4 samples of 8 bits give 32, one sample of 4
// bits gives 4.
TEST_F(tiff_reader_test, info_texts) {
  struct tiff_case {
    tiff_fields fields;
    const char* expected;
  };
  tiff_fields grey;
  grey.samples = 1;
  grey.photometric = PHOTOMETRIC_MINISBLACK;
  grey.compression = COMPRESSION_PACKBITS;
  tiff_fields indexed;
  indexed.samples = 1;
  indexed.bits = 4;
  indexed.photometric = PHOTOMETRIC_PALETTE;
  indexed.compression = COMPRESSION_LZW;
  tiff_fields deflate;
  deflate.compression = COMPRESSION_ADOBE_DEFLATE;
  tiff_fields separated;
  separated.samples = 4;
  separated.photometric = PHOTOMETRIC_SEPARATED;
  const tiff_case cases[] = {
      {tiff_fields{}, "|[ Resinfo: 64 x 32, 24 bit, Colorformat: RGB, Compression: None ]"},
      {grey, "|[ Resinfo: 64 x 32, 8 bit, Colorformat: Grey, Compression: PackBits ]"},
      {indexed, "|[ Resinfo: 64 x 32, 4 bit, Colorformat: Indexed, Compression: LZW ]"},
      {deflate, "|[ Resinfo: 64 x 32, 24 bit, Colorformat: RGB, Compression: Unknown ]"},
      {separated, "|[ Resinfo: 64 x 32, 32 bit, Colorformat: Unknown, Compression: None ]"},
  };
  for (const tiff_case& c : cases) {
    ASSERT_EQ(tiff_info(tiff_path(c.fields), false), 0) << c.expected;
    EXPECT_EQ(resinfo_text, c.expected);
  }
}

// Goes through picture_info to check the choice of reader by extension; the lower-case request
// must also find the upper-case name on disk.
TEST_F(tiff_reader_test, the_tiff_name_goes_to_this_reader) {
  use_area("area");
  tiff_path(tiff_fields{});
  std::filesystem::rename(linux_path("pic.tif"), linux_path("area/SCAN.TIFF"));
  os2::forget_cached_listings();
  ASSERT_EQ(picture_info("scan.tiff"), 0);
  EXPECT_EQ(resinfo_text, "|[ Resinfo: 64 x 32, 24 bit, Colorformat: RGB, Compression: None ]");
}

TEST_F(tiff_reader_test, comment_mode_filters_the_description) {
  tiff_fields f;
  f.description = "Harbour at night\nCREATOR: scanner";
  ASSERT_EQ(tiff_info(tiff_path(f), true), 0);
  EXPECT_EQ(extracted_desc, "Harbour at night|");
}

// The text left in comment_text must not be taken for this file's description. A description of
// just the four bytes below counts as none as well.
TEST_F(tiff_reader_test, no_description_is_no_comment_whatever_came_before) {
  comment_text = "left over";
  EXPECT_EQ(tiff_info(tiff_path(tiff_fields{}), true), 1);
  tiff_fields placeholder;
  placeholder.description = "\xF7\xFF\xEB\xF8";
  EXPECT_EQ(tiff_info(tiff_path(placeholder), true), 1);
}

TEST_F(tiff_reader_test, broken_files_give_nothing) {
  resinfo_text = "before";
  // The explicit length keeps the embedded zero bytes. The header points to a directory at offset
  // 8 that announces five entries, and the file ends right there.
  write("bad.tif", std::string("II*\0\x08\0\0\0\x05\0", 10));
  EXPECT_EQ(tiff_info(dos_path("bad.tif"), false), 1);
  write("text.tif", "not a tiff at all");
  EXPECT_EQ(tiff_info(dos_path("text.tif"), false), 1);
  EXPECT_EQ(tiff_info(dos_path("missing.tif"), false), 1);
  EXPECT_EQ(resinfo_text, "before");
}

}  // namespace
