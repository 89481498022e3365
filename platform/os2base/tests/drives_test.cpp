#include "os2base/drives.h"

#include <algorithm>

#include "os2base/files.h"
#include "os2base/text_files.h"
#include "tree/held_directory.h"
#include "test_support.h"

namespace {

using os2_test::exists_raw;
using os2_test::names_in;
using os2_test::read_raw;
using os2_test::write_raw;

// Drive D: is the scratch tree; C: stays the Linux root.
class drives : public os2_test::drive_d_scratch {
 protected:
  void SetUp() override {
    drive_d_scratch::SetUp();
    write_raw(path("Area/FILES.BBS"), "upper");
    write_raw(path("Area/files.bbs"), "lower");
    write_raw(path("Other/Readme.Txt"), "readme");
    std::filesystem::create_directories(path("Other/Sub Dir"));
  }
  void TearDown() override {
    os2::set_current_dir("D:\\");  // the layer remembers it for the process
    os2::set_current_drive('C');
    drive_d_scratch::TearDown();
  }
};

TEST_F(drives, maps_dos_paths_to_real_spellings) {
  struct row {
    const char* dos;
    const char* expected;  // below the scratch root; "" = the root itself
  } rows[] = {
      {"D:\\other\\readme.txt", "/Other/Readme.Txt"},
      {"d:/OTHER/README.TXT", "/Other/Readme.Txt"},
      {"D:\\Area\\files.bbs", "/Area/files.bbs"},            // exact match wins
      {"D:\\AREA\\FILES.BBS", "/Area/FILES.BBS"},
      {"D:\\Other\\..\\AREA\\.\\files.bbs", "/Area/files.bbs"},
      {"D:\\..\\..\\other", "/Other"},                       // never above the root
      {"D:\\OTHER\\SUB DIR\\", "/Other/Sub Dir"},
      {"D:\\new\\Deeper\\FILE.TXT", "/new/Deeper/FILE.TXT"},  // missing: kept as written
      {"D:\\other\\MISSING\\readme.txt", "/Other/MISSING/readme.txt"},
      {"D:\\", ""},
      {"D:other\\readme.txt", "/Other/Readme.Txt"},           // current dir of D: is its root
  };
  for (const auto& r : rows) {
    EXPECT_EQ(os2::to_linux(r.dos), root + r.expected) << r.dos;
  }
}

TEST_F(drives, ambiguous_case_takes_the_first_name_listed) {
  EXPECT_EQ(os2::to_linux("D:\\area\\Files.Bbs"), path("Area/FILES.BBS"));
}

TEST_F(drives, drive_letters_and_roots) {
  EXPECT_EQ(os2::drive_root('C'), "/");
  EXPECT_EQ(os2::drive_root('d'), root);  // trailing '/' dropped
  EXPECT_EQ(os2::drive_root('Q'), "");
  EXPECT_EQ(os2::to_linux("Q:\\anything"), "");
  EXPECT_EQ(os2::to_linux("C:\\"), "/");
  EXPECT_EQ(os2::to_linux("\\"), "/");
  EXPECT_FALSE(os2::set_current_drive('Q'));
  EXPECT_EQ(os2::to_dos("/"), "C:\\");
  EXPECT_EQ(os2::to_dos(path("Other/Sub Dir")), "D:\\Other\\Sub Dir");  // the closer root wins
  EXPECT_EQ(os2::to_dos(root), "D:\\");
}

TEST_F(drives, current_drive_and_directory) {
  ASSERT_TRUE(os2::set_current_drive('d'));
  EXPECT_EQ(os2::current_drive(), 'D');
  EXPECT_EQ(os2::current_dir(), "\\");
  ASSERT_TRUE(os2::set_current_dir("\\OTHER"));
  EXPECT_EQ(os2::current_dir(), "\\Other");
  EXPECT_EQ(os2::to_linux("readme.txt"), path("Other/Readme.Txt"));
  EXPECT_EQ(os2::to_linux("..\\area"), path("Area"));
  EXPECT_EQ(os2::to_linux("\\area"), path("Area"));
  EXPECT_FALSE(os2::set_current_dir("\\missing"));
  EXPECT_EQ(os2::current_dir(), "\\Other");
}

TEST_F(drives, drive_c_follows_the_process_directory) {
  std::string before = std::filesystem::current_path().string();
  ASSERT_TRUE(os2::set_current_dir("C:" + path("other")));
  EXPECT_EQ(std::filesystem::current_path().string(), path("Other"));
  std::string expected = path("Other");
  std::replace(expected.begin(), expected.end(), '/', '\\');
  EXPECT_EQ(os2::current_dir(), expected);
  EXPECT_EQ(os2::to_linux("README.TXT"), path("Other/Readme.Txt"));
  std::filesystem::current_path(before);
}

// A drive letter without a root ("C:", "C:FILES") starts from that drive's
// current directory: for C: the process's, for another drive its root until
// one is set.
TEST_F(drives, a_drive_without_a_root_means_its_current_directory) {
  const std::string before = std::filesystem::current_path().string();
  std::filesystem::current_path(path("Other"));
  struct row {
    const char* dos;
    const char* expected;  // below the scratch root
  } rows[] = {
      {"C:", "/Other"},
      {"c:", "/Other"},
      {"C:README.TXT", "/Other/Readme.Txt"},
      {"C:sub dir\\", "/Other/Sub Dir"},
      {"C:..\\area", "/Area"},
      {"D:", ""},
      {"D:other", "/Other"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(os2::to_linux(r.dos), root + r.expected) << r.dos;
  }
  ASSERT_TRUE(os2::set_current_dir("D:\\AREA"));
  EXPECT_EQ(os2::to_linux("D:"), path("Area"));
  EXPECT_EQ(os2::to_linux("D:FILES.BBS"), path("Area/FILES.BBS"));
  EXPECT_EQ(os2::to_linux("C:"), path("Other"));  // each drive keeps its own
  std::filesystem::current_path(before);
}

TEST_F(drives, listings_are_cached_and_kept_current_by_our_own_changes) {
  // A directory's listing is kept while it is held.
  os2::held_directory other("D:\\Other");
  ASSERT_TRUE(other.held());
  ASSERT_EQ(os2::to_linux("D:\\other\\readme.txt"), path("Other/Readme.Txt"));
  // Made behind the layer's back: the cached listing does not know it.
  write_raw(path("Other/Outside.txt"), "x");
  EXPECT_EQ(os2::to_linux("D:\\other\\OUTSIDE.TXT"), path("Other/OUTSIDE.TXT"));
  // An exact spelling is still found.
  EXPECT_EQ(os2::to_linux("D:\\other\\Outside.txt"), path("Other/Outside.txt"));

  // Made through the layer: found in any case at once.
  os2::text_writer w;
  ASSERT_TRUE(w.open("D:\\Other\\NewFile.Txt", os2::text_writer::mode::replace, os2::share::deny_write));
  ASSERT_TRUE(w.write("new\n"));
  ASSERT_TRUE(w.commit());
  EXPECT_EQ(os2::to_linux("D:\\other\\NEWFILE.TXT"), path("Other/NewFile.Txt"));
  ASSERT_TRUE(os2::make_dir("D:\\Other\\MadeDir"));
  EXPECT_EQ(os2::to_linux("D:\\other\\madedir"), path("Other/MadeDir"));
  ASSERT_TRUE(os2::move_file("D:\\other\\newfile.txt", "D:\\other\\Moved.Txt"));
  EXPECT_EQ(os2::to_linux("D:\\other\\MOVED.TXT"), path("Other/Moved.Txt"));
  EXPECT_EQ(os2::to_linux("D:\\other\\newfile.txt"), path("Other/newfile.txt"));

  // A deleted name is no longer offered.
  ASSERT_TRUE(os2::delete_file("D:\\OTHER\\moved.txt"));
  EXPECT_EQ(os2::to_linux("D:\\other\\MOVED.TXT"), path("Other/MOVED.TXT"));

  os2::forget_cached_listings();
  EXPECT_EQ(os2::to_linux("D:\\other\\OUTSIDE.TXT"), path("Other/Outside.txt"));
}

// Listed names this layer renames or removes, and makes again, are looked
// up as they are now, not as they were listed.
TEST_F(drives, listed_names_changed_by_the_layer_are_looked_up_as_they_are_now) {
  write_raw(path("Case/a.zip"), "a");
  write_raw(path("Case/b.zip"), "b");
  EXPECT_EQ(os2::to_linux("D:\\case\\A.ZIP"), path("Case/a.zip"));  // listed now

  ASSERT_TRUE(os2::move_file("D:\\case\\a.zip", "D:\\case\\A.ZIP"));  // the case only
  EXPECT_EQ(os2::to_linux("D:\\case\\a.zip"), path("Case/A.ZIP"));
  ASSERT_TRUE(os2::delete_file("D:\\case\\B.ZIP"));
  EXPECT_EQ(os2::to_linux("D:\\case\\B.ZIP"), path("Case/B.ZIP"));  // missing: as written
  ASSERT_TRUE(os2::write_file("D:\\case\\b.zip", "new"));
  EXPECT_EQ(os2::to_linux("D:\\case\\B.ZIP"), path("Case/b.zip"));
  EXPECT_EQ(names_in(path("Case")), (std::set<std::string>{"A.ZIP", "b.zip"}));
}

TEST_F(drives, writing_a_name_in_another_case_replaces_the_existing_file) {
  struct row {
    const char* name;
    os2::text_writer::mode how;
    const char* expected;
  } rows[] = {
      {"D:\\OTHER\\README.TXT", os2::text_writer::mode::replace, "one\r\n"},
      {"D:\\other\\readme.txt", os2::text_writer::mode::append, "one\r\none\r\n"},
      {"D:\\Other\\ReadMe.txt", os2::text_writer::mode::truncate, "one\r\n"},
  };
  for (const auto& r : rows) {
    os2::text_writer w;
    ASSERT_TRUE(w.open(r.name, r.how, os2::share::deny_read_write)) << r.name;
    ASSERT_TRUE(w.write("one\n"));
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(names_in(path("Other")), (std::set<std::string>{"Readme.Txt", "Sub Dir"})) << r.name;
    EXPECT_EQ(read_raw(path("Other/Readme.Txt")), r.expected) << r.name;
  }
  ASSERT_TRUE(os2::copy_file("D:\\Area\\FILES.BBS", "D:\\OTHER\\readme.TXT"));
  EXPECT_EQ(names_in(path("Other")), (std::set<std::string>{"Readme.Txt", "Sub Dir"}));
  EXPECT_EQ(read_raw(path("Other/Readme.Txt")), "upper");
  EXPECT_FALSE(exists_raw(path("Other/readme.TXT")));
}

TEST_F(drives, move_can_change_only_the_letter_case) {
  ASSERT_TRUE(os2::move_file("D:\\Other\\Readme.Txt", "D:\\Other\\README.TXT"));
  EXPECT_EQ(names_in(path("Other")), (std::set<std::string>{"README.TXT", "Sub Dir"}));
  EXPECT_EQ(os2::to_linux("D:\\other\\readme.txt"), path("Other/README.TXT"));
}

}  // namespace
