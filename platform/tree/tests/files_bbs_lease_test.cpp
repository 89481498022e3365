// The BBS's writers while files.bbs is read and replaced, seen from the
// platform layer: a writer that opens in the middle of the replacement
// waits until it is done, on the renamed and on the in-place path, and its
// line is kept whole.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../src/file_replacement.h"
#include "../src/in_place_copy.h"
#include "os2base/text_files.h"
#include "test_support.h"
#include "wait_gate.h"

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
    if (writer > 0) {
      let_writer_go();
      waitpid(writer, nullptr, 0);
    }
    gate.reset();
    scratch_dir::TearDown();
  }

  // When a writer of the test goes on after it has opened files.bbs: at
  // once; while this thread waits (held at the start of its first wait
  // until the writer is done; for it, when all goes right); or once the
  // test lets it go (let_writer_go(), which ends any wait).
  enum class goes_on { at_once, while_waited_for, once_let_go };

  // Starts a BBS writer that opens files.bbs for writing (waiting there,
  // where a replacement keeps writers out, until it is let in), seeks to
  // its end and, as `when` says, writes `line` and closes the file; with
  // `line_first` the line is written at once and only the close waits.
  // Returns once it has opened the file or waits in its open call.
  void start_writer(const std::string& line, goes_on when = goes_on::at_once,
                    bool line_first = false) {
    if (when == goes_on::while_waited_for) gate = std::make_unique<tree_test::wait_gate>();
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(ready[0]);
      close(go[1]);
      signal(SIGPIPE, SIG_IGN);  // told while the test no longer listens
      const int fd = open(file.c_str(), O_WRONLY);
      (void)!write(ready[1], "o", 1);
      bool ok = fd >= 0 && lseek(fd, 0, SEEK_END) >= 0;
      const auto write_line = [&] {
        return write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
      };
      if (line_first) ok = ok && write_line();
      if (gate) gate->until_waiting();
      if (when == goes_on::once_let_go) {
        pollfd let_go{go[0], POLLIN, 0};
        (void)!poll(&let_go, 1, -1);
      }
      if (!line_first) ok = ok && write_line();
      close(fd);
      _exit(ok ? 0 : 1);
    }
    if (gate) gate->handed_to_writer();
    close(ready[1]);
    close(go[0]);
    writer_go = go[1];
    fcntl(ready[0], F_SETFL, O_NONBLOCK);
    // No sleep here: the gate would take it for the wait it is meant for.
    char c;
    while (read(ready[0], &c, 1) != 1 && !waits_in_open(writer)) sched_yield();
    close(ready[0]);
  }

  void let_writer_go() {
    if (gate) gate->let_writer_go();
    if (writer_go < 0) return;
    close(writer_go);
    writer_go = -1;
  }

  bool writer_succeeded() {
    let_writer_go();
    int status = 0;
    waitpid(writer, &status, 0);
    writer = -1;
    gate.reset();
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
  int writer_go = -1;
  std::unique_ptr<tree_test::wait_gate> gate;  // holds this thread for the writer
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
    start_writer("UP.ZIP uploaded\r\n");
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
    start_writer("UP.ZIP uploaded\r\n", goes_on::while_waited_for);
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
    EXPECT_FALSE(replace_with("NEW.ZIP new\n", [&] { start_writer("UP.ZIP uploaded\r\n"); }));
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
    goes_on when;
    bool read;
  } cases[] = {
      {"closed while waited for", goes_on::while_waited_for, true},
      {"held on", goes_on::once_let_go, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_raw(file, "OLD.ZIP old\r\n");
    start_writer("UP.ZIP uploaded\r\n", c.when, true);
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
