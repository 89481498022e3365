/*
 * Checks picture_info from the file name to the finished text in resinfo_text. Small builder
 * functions make the header of each format byte by byte, and one table pairs a name and content
 * with the expected text. The table serves twice: once with whole files, and once with every file
 * cut short at many lengths. The remaining tests cover the choice of reader, the lookup of the
 * name and the separator.
 */
#include "media.h"

#include <gtest/gtest.h>

#include "area_test_support.h"
#include "media_test_fixtures.h"

using namespace media_fixture;

namespace {

// The name matters as much as the content, because picture_info chooses the reader by it.
struct info_case {
  const char* label;
  std::string name;
  std::string content;
  const char* expected;  // nullptr: no information
};

// The zeros put the width at offset 18, the height at 22, the bits at 28 and the compression at
// 30; the whole is 54 bytes. The height is unsigned here, so a top-down picture passes a negative
// number through a cast. A height of 70000 is expected back as 4464, which is 70000 - 65536.
std::string bmp(std::uint32_t width, std::uint32_t height, int bits, std::uint32_t compression) {
  return "BM" + zeros(16) + le32(width) + le32(height) + le16(1) + le16(bits) + le32(compression) +
         zeros(20);
}

// Builds the full 128 bytes, with the plane count at offset 65. The corners are inclusive: x from
// 10 to 109 is 100 pixels and y from 20 to 69 is 50. With 8 bits in each of 3 planes the expected
// depth is 24.
std::string pcx(int encoding, int bits, unsigned x_min, unsigned y_min, unsigned x_max,
                unsigned y_max, int planes) {
  std::string header = bytes({10, 5, encoding, bits}) + le16(x_min) + le16(y_min) + le16(x_max) +
                       le16(y_max) + zeros(53) + bytes({planes}) + zeros(62);
  return header;
}

// Both lengths are big-endian. The chunk's 20 bytes are really there (2 + 2 + 4 + 1 + 11), while
// the 100 after "FORM" is not the real length. first_chunk changes only the chunk's name, so the
// CMAP row shows that the name decides, not the data.
std::string ilbm(const char* first_chunk, unsigned width, unsigned height, int planes) {
  return "FORM" + be32(100) + "ILBM" + first_chunk + be32(20) + be16(width) + be16(height) +
         zeros(4) + bytes({planes}) + zeros(11);
}

// before_fmt goes between "WAVE" and the format chunk, to test that other chunks are passed by
// their size. The byte rate and block size are fixed to four bytes per frame whatever the channels
// and bits are, which does no harm because wav_info skips those six bytes. Without before_fmt, a
// cut at 30 bytes ends inside the byte rate, before the bits.
std::string wav(const std::string& before_fmt, int tag, int channels, std::uint32_t rate,
                int bits) {
  return "RIFF" + le32(100) + "WAVE" + before_fmt + "fmt " + le32(16) + le16(tag) +
         le16(channels) + le32(rate) + le32(rate * 4) + le16(4) + le16(bits) + "data" + le32(4) +
         zeros(4);
}

// The header is 18 bytes, with the width at offset 12 and the depth at 16. The ID field follows
// with id_length bytes, so cutting the result to 18 bytes leaves a header that announces an ID the
// file does not hold.
std::string tga(int image_type, unsigned width, unsigned height, int depth, int id_length = 0) {
  return bytes({id_length, 0, image_type}) + zeros(9) + le16(width) + le16(height) +
         bytes({depth, 0x20}) + std::string(id_length, 'i') + zeros(16);
}

// Puts the tag at offset 1080, where mod_info looks for it. The title field is 20 bytes: a longer
// title is cut, a shorter one is filled with zeros, and the first zero ends the title for the
// reader.
std::string module(const std::string& title, const std::string& tag) {
  std::string bytes = title.substr(0, 20) + zeros(20 - std::min<std::size_t>(title.size(), 20));
  bytes += std::string(1080 - bytes.size(), 'x');
  return bytes + tag + zeros(64);
}

// Built on the first call and then shared by the table test and the cutting test. baseline_jpeg
// takes the height first, so (480, 640, 3) is expected as 640 x 480. With two components the
// colour word is empty, which leaves two spaces before the bracket. In the my.model.txt row ".MOD"
// matches inside the name, and the line end within the first 20 bytes becomes two spaces.
const std::vector<info_case>& cases() {
  static const std::vector<info_case> table = {
      {"bmp", "pic.bmp", bmp(640, 480, 8, 0), "|[ Resinfo: 640 x 480, 8 Bit, Compression: none ]"},
      {"bmp_rle8", "pic.bmp", bmp(16, 16, 8, 1), "|[ Resinfo: 16 x 16, 8 Bit, Compression: RLE ]"},
      {"bmp_rle4", "pic.bmp", bmp(16, 16, 4, 2), "|[ Resinfo: 16 x 16, 4 Bit, Compression: RLE ]"},
      {"bmp_bitfields", "pic.bmp", bmp(16, 16, 32, 3),
       "|[ Resinfo: 16 x 16, 32 Bit, Compression: unknown ]"},
      {"bmp_top_down", "pic.bmp", bmp(640, static_cast<std::uint32_t>(-200), 24, 0),
       "|[ Resinfo: 640 x 200, 24 Bit, Compression: none ]"},
      {"rle_name", "anim.rle", bmp(2, 3, 1, 0), "|[ Resinfo: 2 x 3, 1 Bit, Compression: none ]"},
      {"bmp_bad_signature", "pic.bmp", "BA" + bmp(1, 1, 1, 0).substr(2), nullptr},
      {"bmp_signature_only", "pic.bmp", "BM",
       "|[ Resinfo: 65535 x 1, -1 Bit, Compression: unknown ]"},
      {"bmp_taller_than_16_bits", "pic.bmp", bmp(2, 70000, 8, 0),
       "|[ Resinfo: 2 x 4464, 8 Bit, Compression: none ]"},
      {"bmp_empty", "pic.bmp", "", nullptr},
      {"pcx", "pic.pcx", pcx(1, 8, 0, 0, 639, 479, 1), "|[ Resinfo: 640 x 480, 8 Bit, Compression: RLE ]"},
      {"pcx_planes", "pic.pcx", pcx(0, 8, 10, 20, 109, 69, 3),
       "|[ Resinfo: 100 x 50, 24 Bit, Compression: none ]"},
      {"pcx_odd_encoding", "pic.pcx", pcx(7, 1, 0, 0, 0, 0, 1),
       "|[ Resinfo: 1 x 1, 1 Bit, Compression: unknown ]"},
      {"pcx_reversed_x", "pic.pcx", pcx(1, 8, 10, 0, 5, 0, 1), nullptr},
      {"pcx_reversed_y", "pic.pcx", pcx(1, 8, 0, 7, 5, 6, 1), nullptr},
      {"pcx_bad_signature", "pic.pcx", "\x0B" + pcx(1, 8, 0, 0, 1, 1, 1).substr(1), nullptr},
      {"ilbm", "pic.lbm", ilbm("BMHD", 320, 200, 5), "|[ Resinfo: 320 x 200, 5 Bit ]"},
      {"iff_name", "pic.iff", ilbm("BMHD", 640, 512, 8), "|[ Resinfo: 640 x 512, 8 Bit ]"},
      {"ilbm_cmap_first", "pic.lbm", ilbm("CMAP", 320, 200, 5), nullptr},
      {"iff_sound", "pic.iff", "FORM" + be32(100) + "8SVX" + zeros(30), nullptr},
      {"iff_cut", "pic.lbm", "FORM" + be32(100) + "IL", nullptr},
      {"wav", "snd.wav", wav("", 1, 2, 44100, 16),
       "|[ Resinfo: 2 Channels, 16Bit, Samplerate: 44100 Hz ]"},
      {"wav_8bit", "snd.wav", wav("", 1, 1, 8000, 8),
       "|[ Resinfo: 1 Channels, 8Bit, Samplerate: 8000 Hz ]"},
      {"wav_32bit", "snd.wav", wav("", 1, 2, 96000, 32),
       "|[ Resinfo: 2 Channels, 32Bit, Samplerate: 96000 Hz ]"},
      {"wav_list_first", "snd.wav", wav("LIST" + le32(4) + "INFO", 1, 2, 22050, 16),
       "|[ Resinfo: 2 Channels, 16Bit, Samplerate: 22050 Hz ]"},
      {"wav_adpcm", "snd.wav", wav("", 2, 2, 44100, 4), nullptr},
      {"wav_24bit", "snd.wav", wav("", 1, 2, 44100, 24), nullptr},
      {"wav_no_fmt", "snd.wav", "RIFF" + le32(100) + "WAVE" + "data" + le32(8) + zeros(8), nullptr},
      {"wav_huge_chunk", "snd.wav", "RIFF" + le32(100) + "WAVE" + "junk" + le32(0x7FFFFFFF), nullptr},
      {"wav_negative_chunk", "snd.wav", "RIFF" + le32(100) + "WAVE" + "junk" + le32(0xFFFFFFF0), nullptr},
      {"wav_cut_in_fmt", "snd.wav", wav("", 1, 2, 44100, 16).substr(0, 30), nullptr},
      {"wav_not_riff", "snd.wav", "RIFX" + le32(100) + "WAVE", nullptr},
      {"tga_rgb", "pic.tga", tga(2, 640, 480, 24),
       "|[ Resinfo: 640 x 480, 24 Bit, RGB, Compression: none ]"},
      {"tga_rgb_rle", "pic.tga", tga(10, 32, 16, 32),
       "|[ Resinfo: 32 x 16, 32 Bit, RGB, Compression: RLE ]"},
      {"tga_mono", "pic.tga", tga(3, 8, 8, 8), "|[ Resinfo: 8 x 8, 8 Bit, mono, Compression: none ]"},
      {"tga_mono_rle", "pic.tga", tga(11, 8, 8, 8), "|[ Resinfo: 8 x 8, 8 Bit, mono, Compression: RLE ]"},
      {"tga_mapped", "pic.tga", tga(1, 8, 8, 8, 5),
       "|[ Resinfo: 8 x 8, 8 Bit, normal, Compression: none ]"},
      {"tga_type_32", "pic.tga", tga(32, 8, 8, 8),
       "|[ Resinfo: 8 x 8, 8 Bit, normal, Compression: unknown ]"},
      {"tga_type_outside_table", "pic.tga", tga(5, 8, 8, 8),
       "|[ Resinfo: 8 x 8, 8 Bit, unknown, Compression: none ]"},
      {"tga_header_only_cut_id", "pic.tga", tga(2, 4, 4, 24, 200).substr(0, 18),
       "|[ Resinfo: 4 x 4, 24 Bit, RGB, Compression: none ]"},
      {"tga_17_bytes", "pic.tga", tga(2, 640, 480, 24).substr(0, 17), nullptr},
      {"mod", "song.mod", module("Space Debris", "M.K."),
       "|[ Resinfo:Space Debris, 31 Instruments]"},
      {"mod_flt4", "song.mod", module("tune", "FLT4"), "|[ Resinfo:tune, 31 Instruments]"},
      {"mod_other_tag", "song.mod", module("tune", "8CHN"), "|[ Resinfo:tune, 16 Instruments]"},
      {"mod_full_title", "song.mod", module("ABCDEFGHIJKLMNOPQRSTUVW", "M.K."),
       "|[ Resinfo:ABCDEFGHIJKLMNOPQRST, 31 Instruments]"},
      {"mod_short", "song.mod", "abc", "|[ Resinfo:abc, 16 Instruments]"},
      {"mod_title_with_separator", "song.mod", module("A|B", "M.K."),
       "|[ Resinfo:A B, 31 Instruments]"},
      {"mod_in_name", "my.model.txt", "line one\r\nline two and more",
       "|[ Resinfo:line one  line two a, 16 Instruments]"},
      {"jpeg_rgb", "photo.jpg", baseline_jpeg(480, 640, 3), "|[ Resinfo: 640 x 480 RGB ]"},
      {"jpeg_gray", "photo.jpg", baseline_jpeg(10, 20, 1), "|[ Resinfo: 20 x 10 Gray ]"},
      {"jpeg_cmyk", "photo.jpg", baseline_jpeg(10, 20, 4), "|[ Resinfo: 20 x 10 CMYK ]"},
      {"jpeg_two_components", "photo.jpg", baseline_jpeg(10, 20, 2), "|[ Resinfo: 20 x 10  ]"},
      {"jpeg_progressive", "photo.jpg",
       soi + app0() + com("x") + frame(0xC2, 10, 20, 3) + scan_and_end(), nullptr},
      {"jpeg_long_name", "photo.jpeg", baseline_jpeg(10, 20, 3), nullptr},
      {"not_handled", "readme.txt", "text", nullptr},
  };
  return table;
}

class picture_info_test : public area_test, public ::testing::WithParamInterface<info_case> {};

TEST_P(picture_info_test, gives_the_text_of_its_reader) {
  const info_case& c = GetParam();
  use_area("area");
  write("area/" + c.name, c.content);
  // A marker: when there is no information, the reader must leave the earlier text as it was.
  resinfo_text = "before";
  const int result = picture_info(c.name);
  if (c.expected) {
    EXPECT_EQ(result, 0);
    EXPECT_EQ(resinfo_text, c.expected);
  } else {
    EXPECT_EQ(result, 1);
    EXPECT_EQ(resinfo_text, "before");
  }
}

INSTANTIATE_TEST_SUITE_P(readers, picture_info_test, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.label); });

class picture_dispatch : public area_test {};

// Only the result is checked, 0 or 1, because a cut file may still hold enough for a text. The
// point is that reading ends without a crash or a hang at each length.
TEST_F(picture_dispatch, every_cut_of_a_file_is_read_safely) {
  use_area("area");
  testing::internal::CaptureStderr();  // the GIF library reports each cut
  for (const info_case& c : cases()) {
    // Every cut inside the headers, then samples of the rest.
    for (std::size_t length = 0; length < c.content.size(); length += length < 40 ? 1 : 11) {
      // The step is 1 below length 40 and 11 from there on, so a 54-byte BMP is cut at 0 to 40 and
      // at 51. The full length is not reached here.
      write("area/" + c.name, c.content.substr(0, length));
      const int result = picture_info(c.name);
      EXPECT_TRUE(result == 0 || result == 1) << c.label << " " << length;
    }
  }
  write("area/pic.gif", gif(10, 10, 7, gif_comment("note") + gif_image(4, 3)));
  // The cuts are taken from this copy, because each pass overwrites the file.
  const std::string whole = read("area/pic.gif");
  for (std::size_t length = 0; length < whole.size(); ++length) {
    write("area/pic.gif", whole.substr(0, length));
    const int result = picture_info("pic.gif");
    EXPECT_TRUE(result == 0 || result == 1) << "gif " << length;
  }
  // Ends the capture begun above and throws the messages away; gtest allows only one capture of
  // standard error at a time.
  testing::internal::GetCapturedStderr();
}

// The status check in picture_info ends this before a reader is called.
TEST_F(picture_dispatch, a_missing_file_gives_nothing) {
  use_area("area");
  EXPECT_EQ(picture_info("gone.jpg"), 1);
}

TEST_F(picture_dispatch, the_name_is_found_in_any_letter_case) {
  use_area("area");
  write("area/Photo.Jpg", baseline_jpeg(1, 2, 3));
  EXPECT_EQ(picture_info("PHOTO.JPG"), 0);
  EXPECT_EQ(resinfo_text, "|[ Resinfo: 2 x 1 RGB ]");
}

TEST_F(picture_dispatch, a_gif_inside_an_archive_name_goes_to_the_gif_reader) {
  use_area("area");
  write("area/pics.gif.zip", "PK\x03\x04 not a picture");
  resinfo_text = "before";
  EXPECT_EQ(picture_info("pics.gif.zip"), 1);
  EXPECT_EQ(resinfo_text, "before");
}

TEST_F(picture_dispatch, the_separator_is_the_profiles) {
  use_area("area");
  // A byte above 0x7F, negative where char is signed; it must come out as the same single byte in
  // front of the text.
  engine().settings.DESCSEP = '\xFA';
  write("area/p.jpg", baseline_jpeg(1, 2, 1));
  ASSERT_EQ(picture_info("p.jpg"), 0);
  EXPECT_EQ(resinfo_text, "\xFA[ Resinfo: 2 x 1 Gray ]");
}

}  // namespace
