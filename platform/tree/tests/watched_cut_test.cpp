// A writer of the BBS that opens files.bbs in the instant between the last
// look for writers and the change of its length, seeks the old end and
// writes there after the change: its line ends up whole behind the new
// content, whether that is longer or shorter than the old.
#include "../src/watched_cut.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "../src/open_watch.h"
#include "test_support.h"

namespace {

using os2_test::read_raw;
using os2_test::write_raw;

const std::string old_content = "OLD.ZIP old\r\n";
const std::string late_line = "NEW.ZIP new\r\n";

class watched_cut : public os2_test::scratch_dir {
 protected:
  void TearDown() override {
    if (writer > 0) {
      let_writer_go();
      waitpid(writer, nullptr, 0);
    }
    scratch_dir::TearDown();
  }

  // A process that opens the file, seeks its end, tells so, and writes its
  // line once let go. Returns once it has sought.
  void start_writer(const std::string& file) {
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(go[1]);
      const int fd = open(file.c_str(), O_WRONLY);
      const bool sought = fd >= 0 && lseek(fd, 0, SEEK_END) >= 0;
      (void)!write(ready[1], "s", 1);
      char c;
      (void)!read(go[0], &c, 1);
      const bool ok = sought && write(fd, late_line.data(), late_line.size()) ==
                                    static_cast<ssize_t>(late_line.size());
      _exit(ok ? 0 : 1);
    }
    close(ready[1]);
    close(go[0]);
    writer_go = go[1];
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
  }

  void let_writer_go() {
    if (writer_go < 0) return;
    close(writer_go);
    writer_go = -1;
  }

  pid_t writer = -1;
  int writer_go = -1;
};

TEST_F(watched_cut, a_writer_that_sought_the_old_end_in_the_instant_keeps_its_line) {
  const struct {
    const char* what;
    std::string content;
    bool writer_comes;
  } cases[] = {
      {"longer content", "A.ZIP first\r\nB.ZIP second\r\nC.ZIP third\r\n", true},
      {"shorter content", "A.ZIP\r\n", true},
      {"no one comes", "A.ZIP first\r\nB.ZIP second\r\n", false},
  };
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = path("files" + std::to_string(++round) + ".bbs");
    write_raw(file, old_content);
    const int look = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(look, 0);
    ASSERT_GE(out, 0);
    os2::detail::open_watch watch(look);
    ASSERT_EQ(watch.writers(), 0);  // the last look: no one
    if (c.writer_comes) start_writer(file);
    std::string foreign;
    // The writer writes once the length has changed, while it is waited
    // for; the bound only ends a wait that went wrong.
    const auto let_finish = [&] {
      let_writer_go();
      return watch.wait_for_writers(std::chrono::steady_clock::now() + std::chrono::seconds(60));
    };
    ASSERT_TRUE(os2::detail::set_length_watched(
        out, look, static_cast<off_t>(old_content.size()), static_cast<off_t>(c.content.size()),
        &watch, let_finish, foreign));
    // The content, then what others wrote, as the copy in place writes it.
    ASSERT_EQ(pwrite(out, c.content.data(), c.content.size(), 0),
              static_cast<ssize_t>(c.content.size()));
    ASSERT_EQ(pwrite(out, foreign.data(), foreign.size(), static_cast<off_t>(c.content.size())),
              static_cast<ssize_t>(foreign.size()));
    close(out);
    close(look);
    if (writer > 0) {
      let_writer_go();
      int status = 0;
      waitpid(writer, &status, 0);
      writer = -1;
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(read_raw(file), c.content + (c.writer_comes ? late_line : ""));
  }
}

}  // namespace
