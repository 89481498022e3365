/*
 * Checks the text writer and line reader against the exact bytes on disk, which are written and
 * read with raw helpers so that a fault in one class cannot hide one in the other. The writer
 * turns each LF into CR LF, and in replace mode collects its output in a temporary beside the
 * target until commit puts it in place. Leaving scope, abandon, a full disk or a killed process
 * must therefore all leave the old content. The reader accepts either line end and can cap the
 * length of a line it returns.
 */
#include "os2base/text_files.h"

#include <signal.h>
#include <sys/resource.h>

#include "test_support.h"

namespace {

using os2_test::in_child;
using os2_test::names_in;
using os2_test::read_raw;
using os2_test::write_raw;
using mode = os2::text_writer::mode;

class text_files : public os2_test::scratch_dir {};

TEST_F(text_files, writes_cr_lf) {
  os2::text_writer w;
  ASSERT_TRUE(w.open(path("out.txt"), mode::replace, os2::share::deny_read_write));
  EXPECT_TRUE(w.write("first\n\nthird"));
  EXPECT_TRUE(w.printf(" %s %03d\n", "x", 7));
  // The explicit length of 5 keeps the zero byte, which would otherwise end the string early.
  EXPECT_TRUE(w.write(std::string("\x81\xE1\x00z\n", 5)));
  ASSERT_TRUE(w.commit());
  // The 28 bytes are 7 for the first line, 2 for the empty one, 13 for "third x 007" and 6 for the
  // last, line ends included.
  EXPECT_EQ(read_raw(path("out.txt")),
            std::string("first\r\n\r\nthird x 007\r\n\x81\xE1\x00z\r\n", 28));
}

TEST_F(text_files, large_output_passes_the_buffer_whole) {
  std::string line(999, 'a');
  os2::text_writer w;
  ASSERT_TRUE(w.open(path("big.txt"), mode::truncate, os2::share::deny_write));
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(w.write(line + "\n"));
  ASSERT_TRUE(w.commit());
  // Each line is 999 characters plus CR LF, 1001 bytes, so a lost or doubled piece at a buffer
  // boundary changes the total of 300300.
  EXPECT_EQ(os2::query_file_info(path("big.txt")).size, 300u * 1001u);
}

TEST_F(text_files, reads_lines_with_either_end) {
  struct row {
    std::string bytes;
    std::vector<std::string> lines;
  } rows[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},            // last line without an end
      {"\r\n\n", {"", ""}},
      {"x\ry\r\n", {"x\ry"}},           // a lone CR inside stays
      {std::string("n\0ul\r\n", 6), {std::string("n\0ul", 4)}},
      {"\x81\xFF\r\n", {"\x81\xFF"}},
  };
  for (const auto& r : rows) {
    write_raw(path("in.txt"), r.bytes);
    os2::line_reader reader;
    ASSERT_TRUE(reader.open(path("IN.TXT")));
    std::vector<std::string> got;
    std::string line;
    while (reader.next(line)) got.push_back(line);
    EXPECT_FALSE(reader.error());
    EXPECT_EQ(got, r.lines) << r.bytes;
  }
  os2::line_reader missing;
  EXPECT_FALSE(missing.open(path("none.txt")));
}

TEST_F(text_files, long_lines_across_reads) {
  // The second line has no end, so it also shows that a long tail is returned at the end of the
  // file.
  std::string a(200000, 'a'), b(70000, 'b');
  write_raw(path("long.txt"), a + "\r\n" + b);
  os2::line_reader reader;
  ASSERT_TRUE(reader.open(path("long.txt")));
  std::string line;
  ASSERT_TRUE(reader.next(line));
  EXPECT_EQ(line, a);
  ASSERT_TRUE(reader.next(line));
  EXPECT_EQ(line, b);
  EXPECT_FALSE(reader.next(line));
}

TEST_F(text_files, bounded_lines_keep_their_start_and_skip_the_rest) {
  const std::string a(300000, 'a');
  // With a limit of 10 the first line gives "head" and six a's, and the next call must start at
  // "abc", not in the remaining a's. The final CR has no LF after it and lies beyond every limit
  // used here.
  write_raw(path("long.txt"), "head" + a + "\r\nabc\r\nxy\r\n\r\n" + a + "\r");
  struct expected {
    std::size_t limit;
    std::vector<std::string> lines;
  } rows[] = {
      {10, {"heada" + std::string(5, 'a'), "abc", "xy", "", std::string(10, 'a')}},
      // A limit that ends just before the CR keeps the line without it.
      {2, {"he", "ab", "xy", "", "aa"}},
      {3, {"hea", "abc", "xy", "", "aaa"}},
  };
  for (const auto& r : rows) {
    os2::line_reader reader;
    ASSERT_TRUE(reader.open(path("long.txt")));
    std::vector<std::string> got;
    std::string line;
    while (reader.next(line, r.limit)) got.push_back(line);
    EXPECT_FALSE(reader.error());
    EXPECT_EQ(got, r.lines) << "limit " << r.limit;
  }
}

TEST_F(text_files, replace_without_commit_leaves_the_old_file) {
  write_raw(path("FILES.BBS"), "old\r\n");
  {
    os2::text_writer w;
    ASSERT_TRUE(w.open(path("files.bbs"), mode::replace, os2::share::deny_read_write));
    ASSERT_TRUE(w.write(std::string(100000, 'n')));
    // Flushing pushes the output to disk, so the old content read back below is not merely the
    // result of unwritten buffers.
    ASSERT_TRUE(w.flush());
    EXPECT_EQ(names_in(root).size(), 2u);  // the temporary beside it
  }
  EXPECT_EQ(read_raw(path("FILES.BBS")), "old\r\n");
  EXPECT_EQ(names_in(root), (std::set<std::string>{"FILES.BBS"}));

  os2::text_writer w;
  ASSERT_TRUE(w.open(path("files.bbs"), mode::replace, os2::share::deny_read_write));
  ASSERT_TRUE(w.write("new\n"));
  w.abandon();
  EXPECT_FALSE(w.commit());
  EXPECT_EQ(read_raw(path("FILES.BBS")), "old\r\n");
  EXPECT_EQ(names_in(root), (std::set<std::string>{"FILES.BBS"}));
}

TEST_F(text_files, replace_keeps_the_old_file_when_the_disk_fills) {
  write_raw(path("list.txt"), "old list\r\n");
  // A file size limit makes writes fail as on a full disk.
  int result = in_child([&] {
    // The default action of SIGXFSZ ends the process; ignored, it lets the write fail with an
    // error instead.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {4096, 4096};
    // The limit is set in the child because it holds for the whole process, and a lowered hard
    // limit cannot be raised again without privilege.
    setrlimit(RLIMIT_FSIZE, &limit);
    os2::text_writer w;
    if (!w.open(path("list.txt"), mode::replace, os2::share::deny_read_write)) return 10;
    // 100 lines of 101 bytes make 10100, well past the 4096 allowed. The results are ignored on
    // purpose: commit has to report a failure that happened earlier.
    for (int i = 0; i < 100; ++i) w.write(std::string(99, 'x') + "\n");
    bool committed = w.commit();
    if (committed) return 11;
    if (!w.failed()) return 12;
    // The error is read in the child, where it was set; the exit codes 10 to 13 tell which step
    // went wrong.
    return os2::last_file_error() == ERROR_DISK_FULL ? 0 : 13;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(read_raw(path("list.txt")), "old list\r\n");
  EXPECT_EQ(names_in(root), (std::set<std::string>{"list.txt"}));
}

TEST_F(text_files, a_killed_writer_leaves_the_old_file) {
  write_raw(path("stat.txt"), "old\r\n");
  int result = in_child([&] {
    os2::text_writer w;
    if (!w.open(path("stat.txt"), mode::replace, os2::share::deny_read_write)) return 1;
    w.write("half");
    w.flush();
    raise(SIGKILL);
    return 2;
  });
  EXPECT_EQ(result, -1);
  // Only the target is checked, since a killed writer cannot remove its own temporary.
  EXPECT_EQ(read_raw(path("stat.txt")), "old\r\n");
}

TEST_F(text_files, replace_creates_a_new_file_and_append_adds) {
  os2::text_writer w;
  ASSERT_TRUE(w.open(path("New.Log"), mode::replace, os2::share::deny_write));
  ASSERT_TRUE(w.write("1\n"));
  ASSERT_TRUE(w.commit());
  // The same writer is opened again after its commit, and the other spelling must find New.Log
  // rather than create a second file.
  ASSERT_TRUE(w.open(path("NEW.LOG"), mode::append, os2::share::deny_write));
  ASSERT_TRUE(w.write("2\n"));
  ASSERT_TRUE(w.commit());
  EXPECT_EQ(read_raw(path("New.Log")), "1\r\n2\r\n");
  EXPECT_EQ(names_in(root), (std::set<std::string>{"New.Log"}));
  EXPECT_FALSE(w.open(path("nodir/x.txt"), mode::replace, os2::share::deny_write));
  EXPECT_FALSE(w.open(path("nodir/x.txt"), mode::append, os2::share::deny_write));
}

}  // namespace
