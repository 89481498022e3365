/*
 * Writes a files.bbs into an area, runs the reader on it and compares what reached the file table.
 * Where entries and sizes matter, entries_of renders the stored slots as one string; the tests of
 * the backup, the table limit and the failure results call the reader directly. Both ways share
 * the state behind engine(): settings and options must be set before the read, and the table is
 * inspected there afterwards.
 */
#include "files_bbs_reader.h"

#include <gtest/gtest.h>

#include "area_test_support.h"

using namespace std::string_literals;

namespace {

class files_bbs_reader_test : public area_test {
 protected:
  // Reads `content` as the area's files.bbs and returns the stored entries
  // as "NAME [downloads] description / size" lines.
  std::string entries_of(const std::string& content, bool path_reader = false) {
    use_area("area");
    write("area/files.bbs", content);
    board_entry board;
    const read_result result = path_reader ? read_path_files_bbs() : read_files_bbs(board);
    EXPECT_EQ(result, read_result::read);
    std::string shown;
    const current_area& area = engine().area;
    for (std::size_t slot = 1; slot < area.file_count; ++slot) {
      const file_entry& e = area.file_table[slot];
      shown += e.name + " [" + std::to_string(e.downloads) + "] " + e.description + " / " +
               std::to_string(e.size) + "\n";
    }
    return shown;
  }
};

TEST_F(files_bbs_reader_test, takes_header_and_leading_text_into_slot_zero) {
  // The blank in front makes the header lines continuations, and with file_count still 1 they are
  // added to slot 0. The empty line and the one beginning with ** are skipped, so neither leaves a
  // separator there.
  EXPECT_EQ(entries_of(" ****\r\n * Boardname  : X\r\n\r\n** comment\r\nA.ZIP [3] a\r\n b\r\n"),
            "A.ZIP [3] a|b / 0\n");
  EXPECT_EQ(engine().area.file_table[0].description, "****|* Boardname  : X");
}

TEST_F(files_bbs_reader_test, joins_continuation_lines) {
  engine().settings.MULTISTART = '+';
  // One blank is taken off, plus a > or + right behind it, so the second blank of the first
  // continuation stays. A line holding a single blank is not empty: it adds an empty piece, hence
  // the | at the end.
  EXPECT_EQ(entries_of("A [1]\n  two blanks\n >quoted\n +started\n \nB last line"),
            "A [1]  two blanks|quoted|started| / 0\nB [0] last line / 0\n");
}

TEST_F(files_bbs_reader_test, takes_sizes_through_letter_case) {
  write("area/game.zip", "12345");
  write("area/Mixed.Txt", "1");
  EXPECT_EQ(entries_of("GAME.ZIP [1] g\r\nmixed.txt [2] m\r\n"),
            "GAME.ZIP [1] g / 5\nMIXED.TXT [2] m / 1\n");
  EXPECT_EQ(engine().area.area_bytes, 6u);
}

TEST_F(files_bbs_reader_test, drops_the_area_own_files_with_their_lines) {
  EXPECT_EQ(entries_of("files.bbs [1] x\r\n more\r\nFILES.BAK [1] y\r\nDESCRIPT.ION z\r\n"
                       " gone\r\nKEPT [0] k\r\n"),
            "KEPT [0] k / 0\n");
}

TEST_F(files_bbs_reader_test, autokill_drops_missing_files_but_not_list_archives) {
  engine().settings.AUTOKILL = 1;
  engine().settings.NEWZIP = "NEWFILES.ZIP";
  write("area/here.zip", "x");
  write("area/empty.zip", "");
  EXPECT_EQ(entries_of("GONE.ZIP [5] a\r\n b\r\nHERE.ZIP [1] h\r\nEMPTY.ZIP e\r\n"
                       "NEWFILES.ZIP [0] list\r\n"),
            "HERE.ZIP [1] h / 1\nNEWFILES.ZIP [0] list / 0\n");
}

TEST_F(files_bbs_reader_test, names_never_looked_up_count_as_missing_files) {
  // These two files exist with 6 and 17 bytes, so the size 0 expected for their names below shows
  // that the reader did not look them up.
  write("outside.jpg", "secret");
  write("area/sub/a.zip", "in a subdirectory");
  write("area/kept", "k");
  const std::string list =
      "..\\OUTSIDE.JPG [1] a\r\n more\r\n../outside.jpg [2] b\r\n.. [3] c\r\n"
      "SUB/A.ZIP [4] d\r\nC:A.ZIP [5] e\r\nBELL\x07.ZIP [6] f\r\n more\r\nKEPT [0] k\r\n";
  const struct {
    int autokill;
    std::string entries;
  } cases[] = {
      {0,
       "..\\OUTSIDE.JPG [1] a|more / 0\n../OUTSIDE.JPG [2] b / 0\n.. [3] c / 0\n"
       "SUB/A.ZIP [4] d / 0\nC:A.ZIP [5] e / 0\nBELL\x07.ZIP [6] f|more / 0\nKEPT [0] k / 1\n"},
      {1, "KEPT [0] k / 1\n"},
  };
  for (const auto& c : cases) {
    engine().settings.AUTOKILL = c.autokill;
    EXPECT_EQ(entries_of(list), c.entries) << "AUTOKILL " << c.autokill;
  }
}

TEST_F(files_bbs_reader_test, reset_counters_and_picture_recheck) {
  engine().options.reset_counters = true;
  engine().options.rescan_pictures = true;
  EXPECT_EQ(entries_of("P.JPG [9] Nice picture [ Resinfo: 1 x 1 ]\r\n"
                       " more\r\n >[ Resinfo: 2 x 2 ]\r\n"),
            "P.JPG [0] Nice picture|more / 0\n");
}

TEST_F(files_bbs_reader_test, a_nul_byte_ends_the_line_text) {
  // The s suffix keeps the literal's length past the NUL; a plain char pointer would end there and
  // lose the continuation line.
  EXPECT_EQ(entries_of("A.ZIP [1] a\0hidden\r\n b\r\n"s), "A.ZIP [1] a|b / 0\n");
}

TEST_F(files_bbs_reader_test, a_long_line_keeps_a_full_description_and_nothing_more) {
  // 64 MB in one line: its description is cut where the field ends, its
  // continuation line no longer fits, and the lines after it are whole.
  std::string huge(64u << 20, 'd');
  // A digit every 1000 characters makes a shifted piece show up in the comparison.
  for (std::size_t i = 0; i < huge.size(); i += 1000) huge[i] = char('0' + i / 1000 % 10);
  const std::string kept = huge.substr(0, 2899);
  const std::string continuation = " " + std::string(5u << 20, 'c') + "\r\n";
  // The reader keeps 65536 bytes of a line, so each 5 MB continuation arrives with 65535
  // characters, still too many for the field, and is left out whole rather than cut. The short
  // line after it is joined again, since 4 + 4 + 2 fits.
  EXPECT_EQ(entries_of("BIG.ZIP [7] " + huge + "\r\n more\r\n" + continuation +
                       "NEXT.ZIP [1] next\r\n" + continuation + " line\r\n"),
            "BIG.ZIP [7] " + kept + " / 0\nNEXT.ZIP [1] next|line / 0\n");
}

TEST_F(files_bbs_reader_test, extra_directory_reader_skips_star_lines) {
  // In this mode a * in second place is enough to skip a line, so the header does not reach slot
  // 0. Skipped lines do not end an entry: "kept" still belongs to A.
  EXPECT_EQ(entries_of(" ****\r\n * Pathname  : X\r\nA [1] a\r\n *skipped\r\n*B x\r\n kept\r\n",
                       true),
            "A [1] a|kept / 0\n");
}

TEST_F(files_bbs_reader_test, duplicate_names_in_any_case_stay_until_sorted) {
  EXPECT_EQ(entries_of("a.zip (5) x\r\nA.ZIP (9) y\r\n"), "A.ZIP [5] x / 0\nA.ZIP [9] y / 0\n");
}

TEST_F(files_bbs_reader_test, backs_up_beside_the_list_even_in_a_dotted_directory) {
  use_area("FILES.NEW");
  write("FILES.NEW/files.bbs", "A [1] a\r\n");
  board_entry board;
  ASSERT_EQ(read_files_bbs(board), read_result::read);
  EXPECT_EQ(read("FILES.NEW/files.bak"), "A [1] a\r\n");
  // This name would come out if the search for the dot began at the start of the path instead of
  // the file name.
  EXPECT_FALSE(exists("FILES.bak"));
  EXPECT_EQ(backup_path_for("C:\\LISTS\\GAMES.BBS"), "C:\\LISTS\\GAMES.bak");
  EXPECT_EQ(backup_path_for("C:\\A.B\\.hidden"), "C:\\A.B\\.bak");
  EXPECT_EQ(backup_path_for("LIST"), "LIST.bak");
}

TEST_F(files_bbs_reader_test, holds_at_most_2498_entries) {
  std::string lines;
  for (int i = 0; i < 2498; ++i) lines += "F" + std::to_string(i) + "\r\n";
  use_area("area");
  write("area/files.bbs", lines);
  board_entry board;
  ASSERT_EQ(read_files_bbs(board), read_result::read);
  EXPECT_EQ(engine().area.file_count, 2499u);

  write("area/files.bbs", lines + "ONE.MORE\r\n");
  // The reader appends from file_count and does not reset it, so the second list needs it back at
  // 1. One entry more brings the count to 2500, above file_table_size - 1, which ends the run with
  // the table size in the message.
  engine().area.file_count = 1;
  EXPECT_EXIT(read_files_bbs(board), ::testing::ExitedWithCode(5), "2500");
}

TEST_F(files_bbs_reader_test, tells_missing_from_unreadable) {
  use_area("area");
  board_entry board;
  EXPECT_EQ(read_files_bbs(board), read_result::missing);
  std::filesystem::create_directories(linux_path("area/files.bbs"));
  os2::forget_cached_listings();
  EXPECT_EQ(read_files_bbs(board), read_result::unreadable);
  EXPECT_EQ(engine().area.file_count, 1u);
}

}  // namespace
