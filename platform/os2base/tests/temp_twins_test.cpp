/*
 * Checks the clean-up of what an interrupted replacement leaves beside its target: hidden files or
 * directories named with a dot, the target's name and a suffix. Each test plants leftovers,
 * through a killed writer, make_twin_dir or raw writes, calls remove_temp_twins, and compares its
 * count and the raw directory listing with what should remain. Near misses are planted too, so
 * that removing too much fails as surely as removing too little. A finished "~ready" copy is the
 * exception: its content goes into the target before it disappears.
 */
#include "os2base/temp_twins.h"

#include <signal.h>

#include "os2base/directory_snapshot.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/text_files.h"
#include "test_support.h"

namespace {

using os2_test::exists_raw;
using os2_test::in_child;
using os2_test::names_in;
using os2_test::write_raw;

class temp_twins : public os2_test::scratch_dir {};

TEST_F(temp_twins, what_a_killed_writer_leaves_is_removed_and_nothing_else) {
  write_raw(path("FILES.BBS"), "old\r\n");
  write_raw(path(".files.bak.q1w2e3"), "twin of another file");
  write_raw(path(".files.bbs.x"), "not a twin");
  const int killed = in_child([&] {
    os2::text_writer w;
    if (!w.open(path("files.bbs"), os2::text_writer::mode::replace,
                os2::share::deny_read_write))
      return 1;
    w.write("half");
    w.flush();
    // SIGKILL cannot be caught, so the writer's destructor never runs and its temporary stays. A
    // child ended by a signal makes in_child return -1, which proves that the early return of 1
    // was not taken.
    raise(SIGKILL);
    return 2;
  });
  ASSERT_EQ(killed, -1);
  const std::string dir = os2::make_twin_dir(path("files.bbs"));
  ASSERT_FALSE(dir.empty());
  write_raw(os2::to_linux(dir) + "/inside/deep", "x");
  // Five names: the three planted files, the killed writer's temporary and the twin directory.
  ASSERT_EQ(names_in(root).size(), 5u);

  // The directory counts once however much lies inside it, so one file and one directory give 2.
  EXPECT_EQ(os2::remove_temp_twins(path("files.bbs")), 2);
  EXPECT_EQ(names_in(root),
            (std::set<std::string>{"FILES.BBS", ".files.bak.q1w2e3", ".files.bbs.x"}));
  EXPECT_EQ(os2::remove_temp_twins(path("files.bbs")), 0);
}

TEST_F(temp_twins, a_copy_in_place_left_unfinished_is_finished_not_removed) {
  write_raw(path("files.bbs"), "half old, half new");
  // A second hard link shows how the new content arrives: it can be read through other.bbs only if
  // it was written into the existing file, not if another file was renamed over files.bbs.
  ASSERT_EQ(link(path("files.bbs").c_str(), path("other.bbs").c_str()), 0);
  write_raw(path(".files.bbs.~ready"), "the whole new content");
  EXPECT_EQ(os2::remove_temp_twins(path("files.bbs")), 0);
  EXPECT_EQ(os2_test::read_raw(path("other.bbs")), "the whole new content");
  EXPECT_EQ(names_in(root), (std::set<std::string>{"files.bbs", "other.bbs"}));
}

TEST_F(temp_twins, a_twin_directory_is_left_alone_by_name_lookups_of_its_target) {
  write_raw(path("full.zip"), "archive");
  const std::string dir = os2::make_twin_dir(path("FULL.ZIP"));
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.substr(0, root.size() + 2), root + "/.");
  EXPECT_EQ(os2::replacement_temporary_of(dir.substr(root.size() + 1), "FULL.ZIP"),
            os2::replacement_temporary::unfinished);
  EXPECT_TRUE(os2::is_directory(dir));
  EXPECT_EQ(os2::to_linux(path("FULL.ZIP")), path("full.zip"));
  // A link inside is removed, its target kept.
  write_raw(path("keep.txt"), "kept");
  ASSERT_EQ(symlink(path("keep.txt").c_str(), (os2::to_linux(dir) + "/link").c_str()), 0);
  // Only the directory is counted; the link inside it goes with it.
  EXPECT_EQ(os2::remove_temp_twins(path("FULL.ZIP")), 1);
  EXPECT_FALSE(exists_raw(os2::to_linux(dir)));
  EXPECT_TRUE(exists_raw(path("keep.txt")));
}

// With the directory's listing at hand the same leftovers go as when the
// directory is read again; a listing of another directory than the one the
// replacements are made in (a list that is a link elsewhere) is not used.
TEST_F(temp_twins, a_listing_finds_what_reading_the_directory_finds) {
  struct row {
    const char* label;
    bool list_is_a_link;   // area/files.bbs leads to lists/real.bbs
    const char* listed;    // the directory listed beforehand, "" for none
  } rows[] = {
      {"listing of the area", false, "area"},
      {"listing of another directory", false, "lists"},
      {"no listing", false, ""},
      {"link, listing of the link's directory", true, "area"},
      {"link, listing of its target's directory", true, "lists"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.label);
    std::filesystem::remove_all(path("area"));
    std::filesystem::remove_all(path("lists"));
    std::filesystem::create_directories(path("area"));
    std::filesystem::create_directories(path("lists"));
    // Each row rebuilds the directories under the same paths, so a listing cached in the row
    // before would describe files that are gone.
    os2::forget_cached_listings();
    const std::string replaced_in = r.list_is_a_link ? "lists" : "area";
    const std::string name = r.list_is_a_link ? "real.bbs" : "files.bbs";
    write_raw(path(replaced_in + "/" + name), "old");
    if (r.list_is_a_link) {
      ASSERT_EQ(symlink("../lists/real.bbs", path("area/files.bbs").c_str()), 0);
    }
    write_raw(path(replaced_in + "/." + name + ".a1B2c3"), "half");
    write_raw(path(replaced_in + "/." + name + ".q9w8e7/inside"), "scratch");
    write_raw(path(replaced_in + "/." + name + ".x"), "not a twin");
    write_raw(path("area/.files.bak.z1z2z3"), "twin of another file");
    std::set<std::string> area_before = names_in(path("area"));
    std::set<std::string> lists_before = names_in(path("lists"));

    os2::directory_snapshot listing;
    if (*r.listed != '\0') {
      ASSERT_TRUE(listing.take(path(r.listed) + "\\"));
    }
    EXPECT_EQ(os2::remove_temp_twins(path("area\\FILES.BBS"), listing), 2);
    // Only the directory that holds the real file may change. In the link rows lists loses
    // .real.bbs.a1B2c3 and .real.bbs.q9w8e7, while area keeps its link and the twin of files.bak.
    std::set<std::string>& changed = r.list_is_a_link ? lists_before : area_before;
    changed.erase("." + name + ".a1B2c3");
    changed.erase("." + name + ".q9w8e7");
    EXPECT_EQ(names_in(path("area")), area_before);
    EXPECT_EQ(names_in(path("lists")), lists_before);
    listing.forget();
  }
}

}  // namespace
