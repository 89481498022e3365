// Replacing a file that another program writes meanwhile (the BBS adding
// an upload to files.bbs): the new file takes the old one's place only
// while the old one is as it was read, and what is appended in the very
// moment of the replacement is carried over.
#include "../src/change_guard.h"
#include "../src/file_replacement.h"

#include <stdio.h>

#include <chrono>

#include "os2base/text_files.h"
#include "test_support.h"
#include "wait_gate.h"

namespace {

using os2_test::names_in;
using os2_test::read_raw;
using os2_test::write_raw;
using mode = os2::text_writer::mode;

class change_guard : public os2_test::scratch_dir {
 protected:
  // Reads the list as the engine does, lets `meanwhile` act, then writes
  // "new\n" over it. commit()'s result and changed_meanwhile().
  std::pair<bool, bool> replace_after(const std::function<void()>& meanwhile) {
    os2::line_reader reader;
    os2::file_identity read;
    if (reader.open(path("files.bbs"))) read = reader.identity();
    meanwhile();
    os2::text_writer writer;
    EXPECT_TRUE(writer.open(path("files.bbs"), mode::replace, os2::share::deny_write));
    writer.only_if_unchanged(read);
    writer.write("new\n");
    const bool committed = writer.commit();
    late = writer.late_appends();
    return {committed, writer.changed_meanwhile()};
  }
  std::string late;  // what replace_after found appended too late
};

TEST_F(change_guard, replaces_only_what_is_still_as_read) {
  const struct {
    const char* what;
    bool existed;
    std::function<void(const std::string&)> meanwhile;
    bool committed, changed;
    std::string after;
  } cases[] = {
      {"nothing happened", true, [](const std::string&) {}, true, false, "new\r\n"},
      {"a line appended", true,
       [](const std::string& p) { write_raw(p, "old\r\nUP.ZIP upload\r\n"); }, false, true,
       "old\r\nUP.ZIP upload\r\n"},
      // Written in place a moment later: only its time tells.
      {"rewritten, same size", true,
       [](const std::string& p) {
         const auto read_at = std::filesystem::last_write_time(p);
         write_raw(p, "OLD\r\n");
         std::filesystem::last_write_time(p, read_at + std::chrono::seconds(1));
       },
       false, true, "OLD\r\n"},
      {"replaced by another file", true,
       [](const std::string& p) {
         write_raw(p + ".other", "other\r\n");
         rename((p + ".other").c_str(), p.c_str());
       },
       false, true, "other\r\n"},
      {"removed", true, [](const std::string& p) { unlink(p.c_str()); }, false, true, "<none>"},
      {"missing and still missing", false, [](const std::string&) {}, true, false, "new\r\n"},
      {"missing, then created", false, [](const std::string& p) { write_raw(p, "first\r\n"); },
       false, true, "first\r\n"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    if (c.existed) write_raw(path("files.bbs"), "old\r\n");
    const auto [committed, changed] = replace_after([&] { c.meanwhile(path("files.bbs")); });
    EXPECT_EQ(committed, c.committed) << c.what;
    EXPECT_EQ(changed, c.changed) << c.what;
    const std::string after =
        os2_test::exists_raw(path("files.bbs")) ? read_raw(path("files.bbs")) : "<none>";
    EXPECT_EQ(after, c.after) << c.what;
    // No temporary file is left.
    for (const std::string& name : names_in(root)) EXPECT_EQ(name, "files.bbs") << c.what;
  }
}

TEST_F(change_guard, an_append_in_the_moment_of_the_replacement_is_kept_for_the_caller) {
  write_raw(path("files.bbs"), "old\r\n");
  const os2::file_identity read = [&] {
    os2::line_reader reader;
    EXPECT_TRUE(reader.open(path("files.bbs")));
    return reader.identity();
  }();
  os2::detail::change_guard guard(read);
  ASSERT_TRUE(guard.before(path("files.bbs")));
  // The BBS opened the old file before the new one took its place and
  // writes after it.
  FILE* bbs = fopen(path("files.bbs").c_str(), "ab");
  ASSERT_NE(bbs, nullptr);
  write_raw(path("new.tmp"), "new\r\n");
  ASSERT_EQ(rename(path("new.tmp").c_str(), path("files.bbs").c_str()), 0);
  fputs("LATE.ZIP just uploaded\r\n", bbs);
  fclose(bbs);
  EXPECT_TRUE(guard.after());
  EXPECT_EQ(guard.late_tail(), "LATE.ZIP just uploaded\r\n");
  // The new file is left as it was written.
  EXPECT_EQ(read_raw(path("files.bbs")), "new\r\n");

  // A writer that still has the old file open writes after the
  // replacement, while the guard waits for it: its line is taken.
  const os2::file_identity now = [&] {
    os2::line_reader reader;
    EXPECT_TRUE(reader.open(path("files.bbs")));
    return reader.identity();
  }();
  os2::detail::change_guard late(now);
  ASSERT_TRUE(late.before(path("files.bbs")));
  int opened[2];
  ASSERT_EQ(pipe(opened), 0);
  {
    tree_test::wait_gate gate;
    const pid_t slow = fork();
    ASSERT_GE(slow, 0);
    if (slow == 0) {
      FILE* bbs = fopen(path("files.bbs").c_str(), "ab");
      (void)!write(opened[1], "o", 1);
      gate.until_waiting();
      const bool written = bbs && fputs("SLOW.ZIP written late\r\n", bbs) >= 0;
      _exit(bbs && fclose(bbs) == 0 && written ? 0 : 1);
    }
    gate.handed_to_writer();
    close(opened[1]);
    char c;
    ASSERT_EQ(::read(opened[0], &c, 1), 1);
    close(opened[0]);
    write_raw(path("new.tmp"), "newer\r\n");
    ASSERT_EQ(rename(path("new.tmp").c_str(), path("files.bbs").c_str()), 0);
    EXPECT_TRUE(late.after());
    gate.let_writer_go();
    int status = 0;
    waitpid(slow, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(late.late_tail(), "SLOW.ZIP written late\r\n");

  // Untouched, the old file tells nothing.
  os2::detail::change_guard quiet(os2::detail::identity_of(-1));
  EXPECT_TRUE(quiet.before(path("missing")));
  EXPECT_FALSE(quiet.after());
  EXPECT_EQ(quiet.late_tail(), "");
}

// Another program acts in the moment between the last check and the
// rename: what it did is never overwritten. The replacement is left undone
// and reported as made from an old reading, so that the area is worked
// again from what that program left.
TEST_F(change_guard, what_another_program_does_right_before_the_rename_is_kept) {
  const struct {
    const char* what;
    bool existed;
    std::function<void(const std::string&)> act;
    bool committed, changed;
    std::string after, late;
  } cases[] = {
      {"a copy renamed into place", true,
       [](const std::string& p) {
         write_raw(p + ".bbs-copy", "old\r\nUP.ZIP upload\r\n");
         rename((p + ".bbs-copy").c_str(), p.c_str());
       },
       false, true, "old\r\nUP.ZIP upload\r\n", ""},
      {"a line appended", true,
       [](const std::string& p) {
         FILE* f = fopen(p.c_str(), "ab");
         fputs("UP.ZIP upload\r\n", f);
         fclose(f);
       },
       true, true, "new\r\n", "UP.ZIP upload\r\n"},
      {"created where there was none", false,
       [](const std::string& p) { write_raw(p, "first\r\n"); }, false, true, "first\r\n", ""},
      {"removed", true, [](const std::string& p) { unlink(p.c_str()); }, false, true, "<none>", ""},
      {"nothing", true, [](const std::string&) {}, true, false, "new\r\n", ""},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    if (c.existed) write_raw(path("files.bbs"), "old\r\n");
    os2::detail::before_replacement_hook = [&](const std::string& target) {
      os2::detail::before_replacement_hook = nullptr;  // once
      c.act(target);
    };
    const auto [committed, changed] = replace_after([] {});
    os2::detail::before_replacement_hook = nullptr;
    EXPECT_EQ(committed, c.committed) << c.what;
    EXPECT_EQ(changed, c.changed) << c.what;
    const std::string after =
        os2_test::exists_raw(path("files.bbs")) ? read_raw(path("files.bbs")) : "<none>";
    EXPECT_EQ(after, c.after) << c.what;
    EXPECT_EQ(late, c.late) << c.what;
    for (const std::string& name : names_in(root)) EXPECT_EQ(name, "files.bbs") << c.what;
  }
}

}  // namespace
