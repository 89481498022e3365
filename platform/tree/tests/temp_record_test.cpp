// The record of temporaries in flight: what a process killed while it kept
// the record left is put right by the next one that opens it, and nothing
// the record does not name is touched, whatever its name.
#include "tree/temp_record.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../src/file_replacement.h"
#include "../src/in_place_copy.h"
#include "../src/temp_record.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/text_files.h"
#include "tree/temp_twins.h"
#include "test_support.h"

namespace {

using os2_test::exists_raw;
using os2_test::in_child;
using os2_test::names_in;
using os2_test::read_raw;
using os2_test::write_raw;

class temp_record : public os2_test::scratch_dir {
 protected:
  void SetUp() override {
    scratch_dir::SetUp();
    std::filesystem::create_directories(path("tmp"));
    std::filesystem::create_directories(path("area"));
    record = path("tmp/zarno.tmp");
  }
  void TearDown() override {
    os2::close_temp_record();
    scratch_dir::TearDown();
  }
  // Runs `work` in a child that keeps the record and is killed after it.
  void killed_while(const std::function<bool()>& work) {
    const int result = in_child([&] {
      if (!os2::open_temp_record(record) || !work()) return 1;
      raise(SIGKILL);
      return 2;
    });
    ASSERT_EQ(result, -1);
  }

  std::string record;
};

// Where a copy of the content open as `fd` into `target` would start from
// now; the target is left as it is.
os2::detail::in_place_start start_of(int fd, const std::string& target) {
  os2::detail::in_place_start start;
  os2::detail::copy_content(fd, target, os2::durability::unsynced,
                            [&](const os2::detail::in_place_start& s) {
                              start = s;
                              return false;
                            });
  return start;
}

// Uploads named as this layer names its temporaries.
const char* const lookalikes[] = {".files.bbs.q1w2e3", ".files.bbs.~ready", ".FULL.ZIP.Ab12Cd"};

TEST_F(temp_record, what_a_killed_run_had_in_flight_is_removed_and_nothing_else) {
  write_raw(path("area/files.bbs"), "old\r\n");
  write_raw(path("area/full.zip"), "archive");
  for (const char* name : lookalikes) write_raw(path("area/") + name, "an upload");
  write_raw(path("keep.txt"), "kept");
  killed_while([&] {
    os2::text_writer w;
    if (!w.open(path("area/files.bbs"), os2::text_writer::mode::replace,
                os2::share::deny_read_write)) {
      return false;
    }
    w.write(std::string(100000, 'n'));
    w.flush();
    const std::string dir = os2::make_twin_dir(path("area/FULL.ZIP"));
    write_raw(os2::to_linux(dir) + "/inside/deep", "scratch");
    // A link inside is removed, never followed.
    if (symlink(path("keep.txt").c_str(), (os2::to_linux(dir) + "/link").c_str()) != 0) return false;
    raise(SIGKILL);
    return true;
  });
  EXPECT_EQ(names_in(path("area")).size(), 2u + 2u + std::size(lookalikes));

  ASSERT_TRUE(os2::open_temp_record(record));
  std::set<std::string> expected = {"files.bbs", "full.zip"};
  expected.insert(std::begin(lookalikes), std::end(lookalikes));
  EXPECT_EQ(names_in(path("area")), expected);
  EXPECT_EQ(read_raw(path("area/files.bbs")), "old\r\n");
  for (const char* name : lookalikes) EXPECT_EQ(read_raw(path("area/") + name), "an upload");
  EXPECT_EQ(read_raw(path("keep.txt")), "kept");
  os2::close_temp_record();
  EXPECT_FALSE(exists_raw(record));
}

TEST_F(temp_record, content_being_copied_in_when_the_run_was_killed_is_copied_in) {
  // A files.bbs with two names is written in place; the run is killed with
  // the file cut in the middle and its complete content recorded beside it.
  write_raw(path("area/files.bbs"), "OLD.ZIP [003] old\r\n");
  ASSERT_EQ(link(path("area/files.bbs").c_str(), path("shared.bbs").c_str()), 0);
  const std::string whole = "NEW.ZIP [000] new\r\nOLD.ZIP [003] old\r\n";
  killed_while([&] {
    std::string temp;
    const int fd = os2::detail::make_recorded_twin(path("area/files.bbs"), false, temp);
    if (fd < 0 || write(fd, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size()) ||
        !os2::detail::record_complete(temp, fd, path("area/files.bbs"),
                                      start_of(fd, path("area/files.bbs")))) {
      return false;
    }
    write_raw(path("area/files.bbs"), "NEW.ZIP [000] ne");
    return true;
  });
  ASSERT_TRUE(os2::open_temp_record(record));
  EXPECT_EQ(read_raw(path("area/files.bbs")), whole);
  EXPECT_EQ(read_raw(path("shared.bbs")), whole);
  EXPECT_EQ(names_in(path("area")), (std::set<std::string>{"files.bbs"}));
}

TEST_F(temp_record, the_old_file_put_aside_by_the_exchange_is_removed_after_a_kill) {
  write_raw(path("area/files.bbs"), "OLD.ZIP [003] old\r\n");
  for (const char* name : lookalikes) write_raw(path("area/") + name, "an upload");
  killed_while([&] {
    os2::line_reader reader;
    if (!reader.open(path("area/files.bbs"))) return false;
    os2::text_writer w;
    if (!w.open(path("area/files.bbs"), os2::text_writer::mode::replace,
                os2::share::deny_write)) {
      return false;
    }
    w.only_if_unchanged(reader.identity());
    os2::detail::after_exchange_hook = [](const std::string&) { raise(SIGKILL); };
    w.write("NEW.ZIP [000] new\n");
    w.commit();
    return true;
  });
  ASSERT_EQ(names_in(path("area")).size(), 2u + std::size(lookalikes));
  ASSERT_TRUE(os2::open_temp_record(record));
  std::set<std::string> expected = {"files.bbs"};
  expected.insert(std::begin(lookalikes), std::end(lookalikes));
  EXPECT_EQ(names_in(path("area")), expected);
  EXPECT_EQ(read_raw(path("area/files.bbs")), "NEW.ZIP [000] new\r\n");
}

// A files.bbs with two names is being written in place when the run is
// killed; the BBS appends a line before the next run. Wherever the copy
// was, the next run copies the content in and keeps the BBS's line.
TEST_F(temp_record, lines_appended_after_a_kill_during_a_copy_in_place_are_kept) {
  const std::string old_text = "OLD.ZIP [003] old\r\nGONE.ZIP [001] gone from the area\r\n";
  const std::string shorter = "OLD.ZIP [003] old\r\n";
  const std::string longer = "NEW.ZIP [000] new upload\r\nOLD.ZIP [003] old\r\n"
                             "TWO.ZIP [000] another new upload\r\n";
  const std::string late = "LATE.TXT Appended after the kill\r\n";
  // What the copy had done to the old text when it was killed.
  const auto cut_to = [](std::size_t n) {
    return [n](const std::string& old, const std::string& whole) {
      std::string now = whole.substr(0, std::min(n, whole.size()));
      if (now.size() < old.size()) now += old.substr(now.size());
      now.resize(whole.size(), '\0');
      return now;
    };
  };
  const auto untouched = [](const std::string& old, const std::string&) { return old; };
  const struct {
    const char* what;
    const std::string& whole;
    std::function<std::string(const std::string&, const std::string&)> killed_at;
    std::string appended;
  } cases[] = {
      {"shorter, killed before the cut", shorter, untouched, late},
      {"shorter, killed in the copy", shorter, cut_to(7), late},
      {"shorter, copied whole", shorter, cut_to(1000), late},
      {"longer, killed before it grew", longer, untouched, late},
      {"longer, killed in the copy", longer, cut_to(30), late},
      {"longer, killed after it grew", longer, cut_to(0), late},
      {"longer, copied whole", longer, cut_to(1000), late},
      {"longer, nothing appended", longer, cut_to(30), ""},
      {"shorter, nothing appended", shorter, untouched, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path("area"));
    std::filesystem::create_directories(path("area"));
    unlink(path("shared.bbs").c_str());
    const std::string list = path("area/files.bbs");
    write_raw(list, old_text);
    ASSERT_EQ(link(list.c_str(), path("shared.bbs").c_str()), 0);
    killed_while([&] {
      std::string temp;
      const int fd = os2::detail::make_recorded_twin(list, false, temp);
      if (fd < 0 || write(fd, c.whole.data(), c.whole.size()) != static_cast<ssize_t>(c.whole.size()) ||
          !os2::detail::record_complete(temp, fd, list, start_of(fd, list))) {
        return false;
      }
      // In place, as the copy leaves it.
      const std::string now = c.killed_at(old_text, c.whole);
      FILE* f = fopen(list.c_str(), "r+b");
      if (!f || fwrite(now.data(), 1, now.size(), f) != now.size() || fclose(f) != 0) return false;
      return truncate(list.c_str(), static_cast<off_t>(now.size())) == 0;
    });
    // The BBS, hours later.
    FILE* bbs = fopen(list.c_str(), "ab");
    ASSERT_NE(bbs, nullptr);
    fputs(c.appended.c_str(), bbs);
    fclose(bbs);
    ASSERT_TRUE(os2::open_temp_record(record));
    EXPECT_EQ(read_raw(list), c.whole + c.appended);
    EXPECT_EQ(read_raw(path("shared.bbs")), c.whole + c.appended);
    EXPECT_EQ(names_in(path("area")), (std::set<std::string>{"files.bbs"}));
    os2::close_temp_record();
  }
}

// The run that put a killed copy right was killed too, once it had taken
// the BBS's line into the content and before it noted that: the line is
// taken in once, not twice.
TEST_F(temp_record, a_kill_while_a_copy_in_place_is_put_right_takes_nothing_in_twice) {
  const std::string list = path("area/files.bbs");
  write_raw(list, "OLD.ZIP [003] old\r\n");
  ASSERT_EQ(link(list.c_str(), path("shared.bbs").c_str()), 0);
  const std::string whole = "NEW.ZIP [000] new\r\nOLD.ZIP [003] old\r\n";
  const std::string late = "LATE.TXT Appended after the kill\r\n";
  killed_while([&] {
    std::string temp;
    const int fd = os2::detail::make_recorded_twin(list, false, temp);
    if (fd < 0 || write(fd, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size()) ||
        !os2::detail::record_complete(temp, fd, list, start_of(fd, list))) {
      return false;
    }
    FILE* bbs = fopen(list.c_str(), "ab");
    if (!bbs || fputs(late.c_str(), bbs) < 0 || fclose(bbs) != 0) return false;
    return write(fd, late.data(), late.size()) == static_cast<ssize_t>(late.size());
  });
  ASSERT_TRUE(os2::open_temp_record(record));
  EXPECT_EQ(read_raw(list), whole + late);
  EXPECT_EQ(read_raw(path("shared.bbs")), whole + late);
  EXPECT_EQ(names_in(path("area")), (std::set<std::string>{"files.bbs"}));
}

// The record keeps the lines of what is done until it has grown some way,
// then starts afresh: it stays short, and what was in flight when a kill
// came among many done lines is still put right.
TEST_F(temp_record, a_kill_after_many_replacements_is_put_right_from_a_short_record) {
  const std::string list = path("area/files.bbs");
  write_raw(list, "old\r\n");
  constexpr int replacements = 500;
  killed_while([&] {
    for (int i = 0; i < replacements; ++i) {
      os2::text_writer w;
      if (!w.open(list, os2::text_writer::mode::replace, os2::share::deny_read_write) ||
          !w.write("line " + std::to_string(i) + "\n") || !w.commit()) {
        return false;
      }
      struct stat st;
      if (stat(record.c_str(), &st) != 0 || st.st_size > 80 * 1024) return false;
    }
    os2::text_writer w;
    if (!w.open(list, os2::text_writer::mode::replace, os2::share::deny_read_write)) return false;
    w.write("half");
    w.flush();
    raise(SIGKILL);
    return true;
  });
  ASSERT_EQ(names_in(path("area")).size(), 2u);
  ASSERT_TRUE(os2::open_temp_record(record));
  EXPECT_EQ(names_in(path("area")), (std::set<std::string>{"files.bbs"}));
  EXPECT_EQ(read_raw(list), "line " + std::to_string(replacements - 1) + "\r\n");
}

TEST_F(temp_record, a_record_anyone_else_could_have_written_is_not_believed) {
  write_raw(path("area/files.bbs"), "old\r\n");
  killed_while([&] {
    os2::text_writer w;
    if (!w.open(path("area/files.bbs"), os2::text_writer::mode::replace,
                os2::share::deny_read_write)) {
      return false;
    }
    w.write("half");
    w.flush();
    raise(SIGKILL);
    return true;
  });
  ASSERT_EQ(chmod(record.c_str(), 0666), 0);
  const std::set<std::string> left = names_in(path("area"));
  ASSERT_EQ(left.size(), 2u);
  ASSERT_TRUE(os2::open_temp_record(record));
  EXPECT_EQ(names_in(path("area")), left);
  // It was replaced by a record of this process.
  struct stat st;
  ASSERT_EQ(stat(record.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(temp_record, only_what_this_process_has_in_flight_is_in_flight) {
  write_raw(path("area/files.bbs"), "old\r\n");
  for (const char* name : lookalikes) write_raw(path("area/") + name, "an upload");
  ASSERT_TRUE(os2::open_temp_record(record));
  os2::text_writer w;
  ASSERT_TRUE(w.open(path("area/files.bbs"), os2::text_writer::mode::replace,
                     os2::share::deny_read_write));
  std::set<std::string> in_flight;
  for (const std::string& name : names_in(path("area"))) {
    if (os2::is_temp_in_flight(path("AREA") + "\\", name)) in_flight.insert(name);
  }
  ASSERT_EQ(in_flight.size(), 1u);
  EXPECT_EQ(in_flight.begin()->rfind(".files.bbs.", 0), 0u);
  ASSERT_TRUE(w.write("new\r\n") && w.commit());
  EXPECT_FALSE(os2::is_temp_in_flight(path("area"), *in_flight.begin()));
  for (const char* name : lookalikes) EXPECT_FALSE(os2::is_temp_in_flight(path("area"), name));
}

TEST_F(temp_record, closing_removes_what_is_still_in_flight) {
  write_raw(path("area/files.bbs"), "old\r\n");
  ASSERT_TRUE(os2::open_temp_record(record));
  auto w = std::make_unique<os2::text_writer>();
  ASSERT_TRUE(w->open(path("area/files.bbs"), os2::text_writer::mode::replace,
                      os2::share::deny_read_write));
  ASSERT_EQ(names_in(path("area")).size(), 2u);
  os2::close_temp_record();
  EXPECT_EQ(names_in(path("area")), std::set<std::string>{"files.bbs"});
  EXPECT_FALSE(exists_raw(record));
  w.reset();  // its own removal finds nothing left
  EXPECT_EQ(read_raw(path("area/files.bbs")), "old\r\n");
}

TEST_F(temp_record, a_file_recorded_before_it_takes_its_place_is_removed_only_as_that_file) {
  struct row {
    const char* what;
    bool put_in_place;  // committed before the kill
    bool forgotten;     // kept as a file of its own before the kill
    const char* left;   // what stands at the path afterwards; null: nothing
  } rows[] = {
      {"killed before it took its place", false, false, "an upload"},
      {"killed once it took its place", true, false, nullptr},
      {"kept, then killed", true, true, "the list\r\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    write_raw(path("area/FULL.LST"), "an upload");
    killed_while([&] {
      os2::text_writer w;
      if (!w.open(path("area/FULL.LST"), os2::text_writer::mode::replace,
                  os2::share::deny_read_write) ||
          !w.write("the list\n") ||
          !os2::record_temporary(path("area/FULL.LST"), w.written_identity())) {
        return false;
      }
      if (r.put_in_place && !w.commit()) return false;
      if (r.forgotten) os2::forget_temporary(path("area/FULL.LST"));
      raise(SIGKILL);
      return true;
    });
    ASSERT_TRUE(os2::open_temp_record(record));
    os2::close_temp_record();
    if (r.left == nullptr) {
      EXPECT_EQ(names_in(path("area")), std::set<std::string>{});
    } else {
      EXPECT_EQ(names_in(path("area")), std::set<std::string>{"FULL.LST"});
      EXPECT_EQ(read_raw(path("area/FULL.LST")), r.left);
    }
  }
}

}  // namespace
