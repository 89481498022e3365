/*
 * Runs the extra-directory code on real files in a test directory and compares the files.bbs it
 * writes and the path totals. Output to stdout is captured to keep the progress text out of the
 * test log.
 */
#include "extra_dirs.h"

#include <gtest/gtest.h>

#include "area_test_support.h"

namespace {

class extra_dirs_test : public area_test {
 protected:
  // The header ends at the first empty line, so what follows it is the file entries; without an
  // empty line the whole text is returned.
  std::string lines_of(const std::string& dir) {
    const std::string text = read(dir + "/files.bbs");
    const std::size_t end = text.find("\r\n\r\n");
    return end == std::string::npos ? text : text.substr(end + 4);
  }
};

// The empty line and the '#' line are dropped, and the last line counts although it has no line
// end.
TEST_F(extra_dirs_test, reads_a_directory_list_file) {
  write("dirs.lst", "D:\\UPLOAD\r\n\r\n#D:\\OLD\r\nD:/TEMP");
  read_path_file(dos_path("dirs.lst"));
  EXPECT_EQ(engine().extra_dirs, (std::vector<std::string>{"D:\\UPLOAD", "D:\\TEMP"}));
}

TEST_F(extra_dirs_test, a_missing_list_file_ends_the_run) {
  EXPECT_EXIT(read_path_file(dos_path("none.lst")), ::testing::ExitedWithCode(5), "");
}

// Of everything in the directory only the two .mod files are adopted, 3 + 1 = 4 bytes. The list's
// backup, DESCRIPT.ION, banner.bbs and the subdirectory stay out.
TEST_F(extra_dirs_test, adopts_files_but_not_the_directory_own_ones) {
  engine().settings.NODESC = "none";
  engine().settings.MODDESC = "module";
  engine().settings.ADOPTID = 1;
  write("x/files.bak", "b");
  write("x/DESCRIPT.ION", "d");
  write("x/banner.bbs", "b");
  write("x/song.mod", "123");
  write("x/a.b.mod", "1");
  std::filesystem::create_directories(linux_path("x/sub"));
  add_path(dos_path("x"));
  testing::internal::CaptureStdout();
  work_paths();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(lines_of("x"), "A.B.MOD [000] none\r\nSONG.MOD [000] module\r\n");
  EXPECT_NE(read("x/files.bbs").find(" * Pathname  : " + dos_path("x") + "\r\n"
                                     " * Number of Files:   2\r\n * Total bytes: 4\r\n"),
            std::string::npos);
  EXPECT_EQ(engine().totals.path_files, 2);
  EXPECT_EQ(engine().totals.path_bytes, 4u);
}

// The same directory is worked twice with one 2-byte file, so the totals double to 2 files and 4
// bytes while the list keeps a single line.
TEST_F(extra_dirs_test, a_second_pass_finds_nothing_new) {
  write("x/a.zip", "12");
  add_path(dos_path("x"));
  add_path(dos_path("x"));
  testing::internal::CaptureStdout();
  work_paths();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(lines_of("x"), "A.ZIP [000] \r\n");
  EXPECT_EQ(engine().totals.path_files, 2);
  EXPECT_EQ(engine().totals.path_bytes, 4u);
  // The backup starts with a header line, which shows it is the list the first pass wrote.
  EXPECT_EQ(read("x/files.bak").substr(0, 2), " *");
}

// The old header lines vanish, the counter [4] is rewritten as [004], and the indented
// continuation line gains a '>'.
TEST_F(extra_dirs_test, keeps_descriptions_and_skips_header_lines) {
  write("x/files.bbs", " ****\r\n * Pathname  : old\r\nA.ZIP [4] desc\r\n more\r\n");
  write("x/a.zip", "1");
  add_path(dos_path("x"));
  testing::internal::CaptureStdout();
  work_paths();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(lines_of("x"), "A.ZIP [004] desc\r\n >more\r\n");
}

}  // namespace
