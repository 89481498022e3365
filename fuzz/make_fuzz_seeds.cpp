// Writes the seed corpora of the harnesses: for each harness a folder of
// small, valid inputs in that harness's layout, from which the fuzzer
// starts. Usage: make_fuzz_seeds <directory>
#include <cstdio>
#include <string>
#include <vector>

#include "expected_files_bbs.h"
#include "media_test_fixtures.h"
#include "media_tiff_fixture.h"
#include "sysfile_records.h"
#include "temp_dir.h"

using namespace media_fixture;

namespace {

std::string out_dir;
// Counted instead of ending the run, so one unwritable seed does not keep back the others; main
// turns any count above 0 into exit status 1.
int failures = 0;

void seed(const std::string& harness, const std::string& name, const std::string& bytes) {
  if (!zt::write_bytes(out_dir + "/" + harness + "/" + name, bytes)) ++failures;
}

// The settings bytes in front of a files.bbs: left and right bracket,
// DESCSEP, MULTISTART, switches.
std::string settings(const char* brackets, char descsep, char multistart, int switches) {
  // The length 2 is given so that a pair of NULs is copied as well; `brackets` must point to at
  // least two characters.
  return std::string(brackets, 2) + descsep + multistart + static_cast<char>(switches);
}

void files_bbs_seeds() {
  const std::string header = zt::expected_area_header("Games", 7, 3, 1234);
  const std::string lines =
      "NAME.ZIP [007] Line one\r\n >Line two\r\n +Line three\r\n"
      "pic.gif (12) Nice picture |[ Resinfo: 640 x 480 x 256 ]\r\n"
      "B.ZIP 3D demo (beta) version\r\n** comment\r\nC.ZIP\r\n  two blanks\r\n"
      "D.ZIP [] text\r\nE.ZIP <99> angle\r\nF.ZIP [123\r\n";
  seed("files_bbs_reader", "area", settings("[]", '|', '+', 0) + header + lines);
  seed("files_bbs_reader", "extra_dir", settings("<>", '|', '>', 1) + header + lines);
  seed("files_bbs_reader", "rescan_reset", settings("()", '|', '>', 2 | 4 | 8) + lines);
  // The length 26 carries the text past its NUL; without it the string would end after "A.ZIP [1]
  // a". The last line has no line end.
  seed("files_bbs_reader", "nul_settings",
       settings("\0\0", '\0', '\0', 0) + std::string("A.ZIP [1] a\0tail\r\n >b\nlast", 26));
}

std::string round_trip_entry(const std::string& name, std::uint32_t downloads,
                             const std::vector<std::string>& lines) {
  // make_name adds 1 to the length byte, so the 8 characters of NAME.ZIP are stored as 7. The name
  // must not be empty.
  std::string out = static_cast<char>(name.size() - 1) + name;
  // Highest byte first, as number(4) puts it together: 1234 becomes 00 00 04 D2.
  out += bytes({int(downloads >> 24), int(downloads >> 16 & 0xFF), int(downloads >> 8 & 0xFF),
                int(downloads & 0xFF)});
  // make_description takes this count modulo 8 and each length modulo 0x60, so only up to 7 lines
  // of up to 95 characters come through as given.
  out += static_cast<char>(lines.size());
  for (const std::string& line : lines) out += static_cast<char>(line.size()) + line;
  return out;
}

void round_trip_seeds() {
  // C.ZIP has an empty line, one that begins with the first seed's MULTISTART, and one that begins
  // with a blank, which make_description replaces only at the start of the first line.
  const std::string table = round_trip_entry("NAME.ZIP", 7, {"Line one", "Line two"}) +
                            round_trip_entry("B.ZIP", 1234, {}) +
                            round_trip_entry("C.ZIP", 0, {"x", "", ">y", " z"});
  seed("files_bbs_round_trip", "multiline", settings("[]", '|', '>', 1) + table);
  seed("files_bbs_round_trip", "one_line", settings("()", '|', '+', 0) + table);
  seed("files_bbs_round_trip", "extra_dir", settings("<>", '~', '\0', 3) + table);
  seed("files_bbs_round_trip", "empty_settings", settings("\0\0", '\0', '\0', 1) + table);
}

void sysfile_seeds() {
  std::vector<zt::area_record> areas = {
      {"Games", 1, "C:\\BBS\\GAMES\\", "", zt::level_normal, zt::flag_bit('A', 0)},
      {"Sysop", 2, "SYSOP\\", "LISTS\\SYSOP.BBS", zt::level_sysop, 0},
      {"Hidden", -3, "\\HIDDEN\\", "D:\\X\\FILES.BBS", zt::level_hidden, 0xFFFFFFFFu}};
  std::string records;
  for (const auto& area : areas) records += zt::sysfile_record(area);
  // The first byte is the length of "C:\BBS". The seed without a directory keeps this layout:
  // length 0, one byte, then ten zeros for the two 32-bit numbers and the last two bytes.
  const std::string head = bytes({6}) + "C:\\BBS" + bytes({0x40}) + be32(0x80000000u) +
                           be32(0x00000001u) + bytes({0, 1});
  seed("sysfile", "three_areas", head + records);
  seed("sysfile", "no_sysdir", bytes({0, 0xB0}) + zeros(10) + records + "trailing piece");
}

void text_seeds() {
  // 300 characters are more than the 254 of a line piece, so this line is taken in pieces.
  seed("path_list", "dirs", "# extra directories\nC:\\UPLOAD\n/srv/incoming\r\n\n" +
                                std::string(300, 'D') + "\nlast");
  seed("desc_file", "diz", "|Great game\r\n\r\n  version 2\r\nby somebody\n" + std::string(300, 'x'));
  seed("desc_file", "one_line", "~Just one line");
  seed("cfg", "zarno_cfg",
       "# zarno.cfg\nVERBOSE on\nVIRCHK yes\nMINDELAY 120\nFULLZIP list.zip\n"
       "BRACKETS []\nDESCSEP |\nMULTISTART >\nIG-LEVEL SYSOP\nSPECFLAG 3\nIG-FLAG 40\n"
       "TMPDIR C:\\TMP\nBOXNAME  My Box  \nSYSOP Somebody\nAUTOADOPT NO\n");
  seed("cfg", "zarno_run", "  1700000000\n");
  seed("profile", "settings",
       "; settings\n[ZARNO]\nBOXNAME = \"My \\\"Box\\\"\\x0D\"\nVIRCHK = hex: 01 00 00 00\n"
       "BRACKETS = hex: 5B 5D 00\n\n[\"odd ]app\"]\n\" key \" = \"\\\\\"\nEMPTY = hex:\n");
}

std::string jpeg_with_comment(const std::string& text) {
  return baseline_jpeg(48, 64, 3, com(text));
}

void picture_seeds() {
  const std::string bmp = "BM" + zeros(16) + le32(640) + le32(480) + le16(1) + le16(8) + le32(0) +
                          zeros(20);
  // A PCX header of 128 bytes: 4 + 8 + 53 bytes put the plane count 3 at offset 65. The corners
  // are inclusive, so 0 to 639 and 0 to 479 mean 640 x 480.
  const std::string pcx = bytes({10, 5, 1, 8}) + le16(0) + le16(0) + le16(639) + le16(479) +
                          zeros(53) + bytes({3}) + zeros(62);
  const std::string ilbm = "FORM" + be32(100) + "ILBM" + "BMHD" + be32(20) + be16(320) +
                           be16(200) + zeros(4) + bytes({5}) + zeros(11);
  // The LIST chunk stands before "fmt ", so a reader has to step over it to find the format.
  const std::string wav = "RIFF" + le32(100) + "WAVE" + "LIST" + le32(4) + "INFO" + "fmt " +
                          le32(16) + le16(1) + le16(2) + le32(44100) + le32(176400) + le16(4) +
                          le16(16) + "data" + le32(4) + zeros(4);
  const std::string tga = bytes({3, 0, 2}) + zeros(9) + le16(320) + le16(200) + bytes({24, 0x20}) +
                          "id!" + zeros(16);
  std::string mod = std::string("Song title") + zeros(10);
  // Pads to offset 1080, where the mark of a MOD file lies.
  mod += std::string(1080 - mod.size(), 'x') + "M.K." + zeros(64);
  const std::string gif_file = gif(32, 16, 7, gif_comment("A comment\nCREATOR: tool\nmore") +
                                                  gif_image(32, 16));
  const std::string tiff_path = out_dir + "/picture.tif";
  tiff_fields fields;
  fields.width = 8;
  fields.height = 4;
  fields.description = "A TIFF\ndescription";
  std::string tiff;
  // The fixture writes to a path, so the picture is read back from a file that is then removed.
  // After a failure the TIFF seeds are still written, with an empty picture.
  if (write_tiff(tiff_path, fields)) {
    tiff = zt::read_bytes(tiff_path);
    std::remove(tiff_path.c_str());
  } else {
    ++failures;
  }
  const std::string jpeg = jpeg_with_comment("First line\r\nCREATOR: editor\nlast");
  // Must keep the order of `names` in the picture_info harness, as the index becomes the kind
  // byte; bmp stands twice, for PIC.BMP and PIC.RLE.
  const std::vector<std::string> by_kind = {bmp, bmp, pcx, ilbm, wav, tga, mod, gif_file, tiff, jpeg};
  for (std::size_t kind = 0; kind < by_kind.size(); ++kind) {
    seed("picture_info", "kind" + std::to_string(kind), static_cast<char>(kind) + by_kind[kind]);
  }
  seed("picture_info", "jpeg_sof1", bytes({9}) + "junk" + soi + app0() + frame(0xC1, 1, 1, 1) + eoi);
  seed("picture_comment", "jpeg", std::string("\0|", 2) + jpeg);
  seed("picture_comment", "gif", "\1|" + gif_file);
  seed("picture_comment", "tiff", "\2~" + tiff);
  // 0x0B is the length of "New comment", 11 characters, which the harness takes off before the
  // picture.
  seed("jpeg_rewrite", "with_comment", "\x0BNew comment" + jpeg);
  seed("jpeg_rewrite", "without_comment", std::string("\0", 1) + baseline_jpeg(8, 8, 1));
  // The literal is split after \x05 because the "a" would otherwise be read as another hex digit.
  // Five characters follow: a, \, b, CR and c.
  seed("jpeg_rewrite", "two_comments",
       "\x05" "a\\b\rc" + soi + com("one") + app0() + com("two") + dqt() + frame(0xC2, 2, 2, 3) +
           scan_and_end());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds <directory>\n");
    return 2;
  }
  out_dir = argv[1];
  files_bbs_seeds();
  round_trip_seeds();
  sysfile_seeds();
  text_seeds();
  picture_seeds();
  if (failures) std::fprintf(stderr, "make_fuzz_seeds: %d files not written\n", failures);
  return failures ? 1 : 0;
}
