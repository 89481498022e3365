// What the writer puts into files.bbs, read back by the reader.
#include <gtest/gtest.h>

#include "area_test_support.h"
#include "files_bbs_reader.h"
#include "files_bbs_writer.h"

namespace {

// A '\0' among the characters stands for a setting left empty. read_back differs from description
// where the format loses something, or where MULTILINE is 0 and separators become blanks.
struct round_trip_case {
  const char* label;
  char left, right, descsep, multistart;
  int multiline;
  std::string description;
  std::int32_t downloads;
  std::string read_back;  // the description read back
  std::int32_t read_downloads;
};

std::string text_of(std::size_t n, char c) { return std::string(n, c); }

// With '9' as both brackets, 290 would be written as 92909 and read as 2909, so such a pair must
// not reach the file. For "beyond the description field", 2000 + 897 + 2 is exactly 2899 and the
// second piece still fits; the third would need 2898 + 10 + 2 and is dropped. A leading separator
// is lost because the reader puts none into an empty description. Literals split like "\x81" "ber"
// keep the b and e from being taken as further hex digits.
const round_trip_case round_trip_cases[] = {
    {"two lines", '(', ')', '|', '>', 1, "Line one|Line two", 7, "Line one|Line two", 7},
    {"empty", '[', ']', '|', '>', 1, "", 0, "", 0},
    {"one line", '[', ']', '|', '>', 0, "a|b|c", 5, "a b c", 5},
    {"leading blanks lost", '[', ']', '|', '>', 1, "  x|  y", 1, "x|  y", 1},
    {"leading separator lost", '[', ']', '|', '>', 1, "|a|b", 1, "a|b", 1},
    {"trailing separator kept", '[', ']', '|', '>', 1, "a|", 1, "a|", 1},
    {"empty middle line", '[', ']', '|', '+', 1, "a||b", 1, "a||b", 1},
    {"long counter", '[', ']', '|', '>', 1, "x", 123456, "x", 123456},
    {"equal brackets", '|', '|', '/', '>', 1, "x", 12, "x", 12},
    {"a digit as the right one", '9', '9', '|', '>', 1, "0] x", 290, "0] x", 290},
    {"a line end as the right one", '<', '\r', '|', '>', 1, "x", 12, "x", 12},
    {"equal after an empty right one", ']', '\0', '|', '>', 1, "x", 12, "x", 12},
    {"equal opening brackets", '[', '[', '|', '>', 1, "x", 12, "x", 12},
    {"empty left one and an opening right one", '\0', '[', '|', '>', 1, "x", 12, "x", 12},
    {"blanks as brackets", ' ', '\t', '|', '>', 1, "x", 12, "x", 12},
    {"closing characters swapped", ')', '(', '|', '>', 1, "x", 12, "x", 12},
    {"continuation starting with >", '[', ']', '|', '>', 1, "a|>b", 1, "a|>b", 1},
    {"no brackets set", '\0', '\0', '|', '>', 1, "a|b", 9, "a|b", 9},
    {"no multistart set", '[', ']', '|', '\0', 1, "a|>b| c|+d", 3, "a|>b| c|+d", 3},
    {"no separator set", '[', ']', '\0', '>', 1, std::string("a\0b", 3), 2,
     std::string("a\0b", 3), 2},
    {"beyond the description field", '[', ']', '|', '>', 1,
     text_of(2000, 'x') + "|" + text_of(897, 'y') + "|" + text_of(10, 'z'), 1,
     text_of(2000, 'x') + "|" + text_of(897, 'y'), 1},
    {"long first line cut where the field ends", '[', ']', '|', '>', 1, text_of(3500, 'q'), 1,
     text_of(2899, 'q'), 1},
    {"code page 850 bytes", '[', ']', '|', '>', 1, "\x81" "ber|Gr\xe1\xe1" "e", 1,
     "\x81" "ber|Gr\xe1\xe1" "e", 1},
};

// area_test is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class files_bbs_round_trip : public area_test,
                             public ::testing::WithParamInterface<round_trip_case> {};

TEST_P(files_bbs_round_trip, reads_back_what_was_written) {
  const round_trip_case& c = GetParam();
  engine_settings& settings = engine().settings;
  settings.bracket_left = c.left;
  settings.bracket_right = c.right;
  settings.DESCSEP = c.descsep;
  settings.MULTISTART = c.multistart;
  settings.MULTILINE = c.multiline;
  use_area("area");

  file_entry written;
  written.name = "NAME.ZIP";
  written.downloads = c.downloads;
  written.description = c.description;
  board_entry board;
  board.name = "Area";
  board.path = engine().area.area_path;
  engine().area.file_count = 1;
  files_bbs_header(board);
  files_bbs_line(written);
  files_bbs_close();
  // Empty brackets or an empty separator are '\0' in the settings and must not be written as such:
  // the reader ends a line's text at a NUL.
  EXPECT_EQ(read("area/files.bbs").find('\0'), std::string::npos);

  // Sets the area up anew, so that the reader does not append behind the count of 1 used for the
  // header. The header lines begin with a blank and go to slot 0, which leaves NAME.ZIP in slot 1
  // and file_count at 2.
  use_area("area");
  ASSERT_EQ(read_files_bbs(board), read_result::read);
  const current_area& area = engine().area;
  ASSERT_EQ(area.file_count, 2u);
  EXPECT_EQ(area.file_table[1].name, "NAME.ZIP");
  EXPECT_EQ(area.file_table[1].downloads, c.read_downloads);
  EXPECT_EQ(area.file_table[1].description, c.read_back);
}

INSTANTIATE_TEST_SUITE_P(cases, files_bbs_round_trip, ::testing::ValuesIn(round_trip_cases),
                         [](const auto& info) {
                           // gtest accepts only letters, digits and underscores in these names and
                           // wants them unique, so labels must still differ once their other
                           // characters are replaced.
                           std::string name = info.param.label;
                           for (char& c : name) {
                             // isalnum is undefined for negative values, which a plain char can
                             // hold.
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

class files_bbs_writer_test : public area_test {};

TEST_F(files_bbs_writer_test, writes_the_area_header_and_lines_byte_for_byte) {
  use_area("area");
  engine().settings.bracket_left = '(';
  engine().settings.bracket_right = ')';
  current_area& area = engine().area;
  area.file_count = 2;
  // More than 32 bits can hold, so a total narrowed on its way into the header would show.
  area.area_bytes = 5000000000ull;
  board_entry board;
  board.name = "Games";
  board.number = 7;
  files_bbs_header(board);
  file_entry one;
  one.name = "NAME.ZIP";
  one.downloads = 7;
  one.description = "Line one|Line two";
  files_bbs_line(one);
  file_entry two;
  two.name = "B.ZIP";
  two.downloads = 1234;
  files_bbs_line(two);
  files_bbs_close();
  const std::string stars(69, '*');
  // Counters get at least three digits: 7 becomes 007, 1234 stays as it is. The entry without a
  // description keeps the blank behind its bracket. append_file_line ends its lines with \n alone,
  // while the file has to hold \r\n.
  EXPECT_EQ(read("area/files.bbs"),
            " " + stars + "\r\n * Filelist created by ZARNO (for Quenda BBS) V3.50\r\n"
            " * Boardname  : Games\r\n"
            " * Boardnumber:   7      Number of Files:   2\r\n"
            " * Total bytes: 5000000000\r\n"
            " " + stars + "\r\n\r\n"
            "NAME.ZIP (007) Line one\r\n >Line two\r\n"
            "B.ZIP (1234) \r\n");
}

TEST_F(files_bbs_writer_test, writes_the_directory_header) {
  use_area("dir");
  engine().area.file_count = 0;
  // The byte total is passed in, while the number of files comes from area.file_count.
  path_files_bbs_header("D:\\UPLOAD", 42);
  files_bbs_close();
  const std::string stars(69, '*');
  EXPECT_EQ(read("dir/files.bbs"),
            " " + stars + "\r\n * Filelist created by ZARNO (for Quenda BBS) V3.50\r\n"
            " * Pathname  : D:\\UPLOAD\r\n"
            " * Number of Files:   0\r\n"
            " * Total bytes: 42\r\n"
            " " + stars + "\r\n\r\n");
}

// Without a MULTISTART character a continuation line would begin with the
// text itself, and a directory's reader skips lines whose second character
// is '*'.
TEST_F(files_bbs_writer_test, a_directory_reads_back_lines_beginning_with_a_star) {
  engine().settings.MULTISTART = '\0';
  use_area("dir");
  path_files_bbs_header("D:\\UPLOAD", 0);
  file_entry entry;
  entry.name = "A.ZIP";
  // The second and third pieces are written as " >*two" and " >**three", so the * is no longer in
  // second place and the line is not skipped; the fourth becomes " >>four". The reader takes off
  // one > from each.
  entry.description = "one|*two|**three|>four";
  files_bbs_line(entry);
  files_bbs_close();

  use_area("dir");
  ASSERT_EQ(read_path_files_bbs(), read_result::read);
  ASSERT_EQ(engine().area.file_count, 2u);
  EXPECT_EQ(engine().area.file_table[1].description, "one|*two|**three|>four");
}

TEST_F(files_bbs_writer_test, leaves_the_old_file_until_it_is_closed) {
  use_area("area");
  write("area/files.bbs", "OLD.ZIP [001] old\r\n");
  board_entry board;
  files_bbs_header(board);
  file_entry entry;
  entry.name = "NEW.ZIP";
  files_bbs_line(entry);
  // Read between writing a line and closing: until files_bbs_close the path must still show the
  // old list, complete.
  EXPECT_EQ(read("area/files.bbs"), "OLD.ZIP [001] old\r\n");
  files_bbs_close();
  EXPECT_NE(read("area/files.bbs").find("NEW.ZIP [000] \r\n"), std::string::npos);
}

}  // namespace
