// The BBS's writers while files.bbs is read and replaced, seen from the
// platform layer: a writer that opens in the middle of the replacement
// waits until it is done, on the renamed and on the in-place path, and its
// line is kept whole.
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "../src/file_replacement.h"
#include "../src/in_place_copy.h"
#include "os2base/text_files.h"
#include "test_support.h"

namespace {

using os2_test::read_raw;
using os2_test::write_raw;
using mode = os2::text_writer::mode;

// Whether process `pid` sits in an open call (waiting there for a lease).
bool waits_in_open(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string number;
  return (in >> number) && (number == std::to_string(SYS_openat) || number == std::to_string(SYS_open));
}

class files_bbs_lease : public os2_test::scratch_dir {
 protected:
  void SetUp() override {
    scratch_dir::SetUp();
    file = path("files.bbs");
  }
  void TearDown() override {
    os2::detail::before_cut_hook = nullptr;
    os2::detail::before_replacement_hook = nullptr;
    if (writer > 0) waitpid(writer, nullptr, 0);
    scratch_dir::TearDown();
  }

  // Starts a BBS writer that opens files.bbs for writing, seeks to its end,
  // waits `hold_ms` and writes `line`. Returns once it has opened the file
  // or waits in its open call.
  void start_writer(int hold_ms, const std::string& line) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(ready[0]);
      signal(SIGPIPE, SIG_IGN);  // told while the test no longer listens
      const int fd = open(file.c_str(), O_WRONLY);
      (void)!write(ready[1], "o", 1);
      const bool sought = fd >= 0 && lseek(fd, 0, SEEK_END) >= 0;
      usleep(static_cast<useconds_t>(hold_ms) * 1000);
      const bool ok = sought && write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
      close(fd);
      _exit(ok ? 0 : 1);
    }
    close(ready[1]);
    fcntl(ready[0], F_SETFL, O_NONBLOCK);
    char c;
    while (read(ready[0], &c, 1) != 1 && !waits_in_open(writer)) usleep(1000);
    close(ready[0]);
  }

  bool writer_succeeded() {
    int status = 0;
    waitpid(writer, &status, 0);
    writer = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::fprintf(stderr, "writer status %x\n", status);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Reads files.bbs as the engine does and replaces it with `content`;
  // `meanwhile` acts between the reading and the writing.
  bool replace_with(const std::string& content, const std::function<void()>& meanwhile = {}) {
    os2::line_reader reader;
    EXPECT_TRUE(reader.open_unwritten(file));
    if (meanwhile) meanwhile();
    os2::text_writer out;
    EXPECT_TRUE(out.open(file, mode::replace, os2::share::deny_write));
    out.only_if_unchanged(reader);
    out.write(content);
    const bool stored = out.commit();
    changed = out.changed_meanwhile();
    late = out.late_appends();
    return stored;
  }

  std::string file;
  pid_t writer = -1;
  bool changed = false;  // what replace_with found
  std::string late;
};

// Hard-linked, as root: written in place. The writer opens once the copy's
// start is recorded, right before the new length.
TEST_F(files_bbs_lease, a_writer_opening_during_the_copy_in_place_keeps_its_line_whole) {
  write_raw(file, "OLD.ZIP an old line that the new content leaves out\r\nKEEP.ZIP kept\r\n");
  ASSERT_EQ(link(file.c_str(), path("files.lnk").c_str()), 0);
  os2::detail::before_cut_hook = [&](const std::string&) {
    os2::detail::before_cut_hook = nullptr;
    start_writer(200, "UP.ZIP uploaded\r\n");
  };
  const bool stored = replace_with("KEEP.ZIP kept\n");
  ASSERT_GT(writer, 0);
  ASSERT_TRUE(writer_succeeded());
  const std::string now = read_raw(file);
  EXPECT_EQ(now.find('\0'), std::string::npos);
  if (stored) EXPECT_EQ(now, "KEEP.ZIP kept\r\nUP.ZIP uploaded\r\n");
  else EXPECT_NE(now.find("\r\nUP.ZIP uploaded\r\n"), std::string::npos) << now;
}

// Replaced by a rename: a writer that resolved the name before it and
// opens after the check waits behind the lease, then writes into the file
// put aside; its line is handed to the caller.
TEST_F(files_bbs_lease, a_writer_waiting_during_the_rename_gives_its_line_to_the_caller) {
  write_raw(file, "OLD.ZIP old\r\n");
  os2::detail::before_replacement_hook = [&](const std::string&) {
    os2::detail::before_replacement_hook = nullptr;
    start_writer(200, "UP.ZIP uploaded\r\n");
  };
  EXPECT_TRUE(replace_with("OLD.ZIP old\n"));
  ASSERT_TRUE(writer_succeeded());
  EXPECT_TRUE(changed);
  EXPECT_EQ(late, "UP.ZIP uploaded\r\n");
  EXPECT_EQ(read_raw(file), "OLD.ZIP old\r\n");
}

// A writer that comes while the area is worked waits behind the lease: the
// file is not replaced under it, and its line lands in the file as it was.
TEST_F(files_bbs_lease, a_writer_waiting_before_the_replacement_keeps_it_from_happening) {
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "in place" : "renamed");
    std::filesystem::remove(path("files.lnk"));
    write_raw(file, "OLD.ZIP old\r\n");
    if (linked) {
      ASSERT_EQ(link(file.c_str(), path("files.lnk").c_str()), 0);
    }
    EXPECT_FALSE(replace_with("NEW.ZIP new\n", [&] { start_writer(0, "UP.ZIP uploaded\r\n"); }));
    EXPECT_TRUE(changed);
    ASSERT_TRUE(writer_succeeded());
    EXPECT_EQ(read_raw(file), "OLD.ZIP old\r\nUP.ZIP uploaded\r\n");
  }
}

// A file another program holds open for writing is waited for a moment: a
// writer that closes in that time is read with its line; one that holds on
// keeps it in use.
TEST_F(files_bbs_lease, a_file_held_open_for_writing_is_read_only_once_closed) {
  const struct {
    const char* what;
    int hold_ms;
    bool read;
  } cases[] = {
      {"a line written in a moment", 100, true},
      {"held on", 3000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_raw(file, "OLD.ZIP old\r\n");
    start_writer(c.hold_ms, "UP.ZIP uploaded\r\n");
    os2::line_reader reader;
    EXPECT_EQ(reader.open_unwritten(file), c.read);
    std::string all, line;
    while (reader.next(line)) all += line + "\n";
    if (c.read) {
      EXPECT_EQ(all, "OLD.ZIP old\nUP.ZIP uploaded\n");
    } else {
      EXPECT_EQ(os2::last_file_error(), ERROR_SHARING_VIOLATION);
    }
    reader.close();
    ASSERT_TRUE(writer_succeeded());
  }
}

}  // namespace
