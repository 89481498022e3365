// Links another user planted in a tree this process works on as root: only
// those that user may follow (to what the link's owner owns) or root's own
// are followed; the rest reach nothing.
#include <pwd.h>
#include <unistd.h>

#include <algorithm>

#include "os2base/drives.h"
#include "os2base/files.h"
#include "test_support.h"

namespace {

using os2_test::exists_raw;
using os2_test::read_raw;
using os2_test::write_raw;

class link_trust : public os2_test::drive_d_scratch {
 protected:
  void SetUp() override {
    drive_d_scratch::SetUp();
    const passwd* pw = getpwnam("nobody");
    // Only root can give links and files to another user. Were nobody's uid 0, the two owners
    // could not be told apart and the rows would mean nothing.
    if (geteuid() != 0 || pw == nullptr || pw->pw_uid == 0) {
      GTEST_SKIP() << "needs root and the user nobody";
    }
    user = pw->pw_uid;
  }
  uid_t user = 0;
};

// A link is followed when its target exists and either the link is root's or the target belongs to
// the link's owner. The first row fails on ownership alone, the last two on the missing target.
TEST_F(link_trust, a_link_is_followed_only_when_root_made_it_or_its_owner_owns_the_target) {
  struct row {
    const char* what;
    bool users_link;    // else root's
    bool users_target;  // else root's
    bool target_exists;
    bool followed;
  } rows[] = {
      {"user's link to root's file", true, false, true, false},
      {"user's link to the user's file", true, true, true, true},
      {"root's link to root's file", false, false, true, true},
      {"root's link to the user's file", false, true, true, true},
      {"user's link to nothing", true, false, false, false},
      {"root's link to nothing", false, false, false, false},
  };
  // Gives each row names of its own, LINK1.TXT pointing to outside/target1 and so on, so that no
  // row meets the files of an earlier one.
  int n = 0;
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string name = "LINK" + std::to_string(++n) + ".TXT";
    const std::string target = path("outside/target" + std::to_string(n));
    const std::string link = path("area/" + name);
    std::filesystem::create_directories(path("area"));
    std::filesystem::create_directories(path("outside"));
    if (r.target_exists) {
      write_raw(target, "old");
      if (r.users_target) {
        ASSERT_EQ(chown(target.c_str(), user, user), 0);
      }
    }
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    if (r.users_link) {
      ASSERT_EQ(lchown(link.c_str(), user, user), 0);
    }
    // The link was made without the os2 layer, and the row before has listed D:\area; a listing
    // kept from then would not know the new name.
    os2::forget_cached_listings();

    const std::string dos = "D:\\area\\" + name;
    // A followed link gives its own path, not its target's; a refused one gives an empty string.
    EXPECT_EQ(os2::to_linux(dos), r.followed ? link : "");
    std::string bytes;
    // The reading comes before the writing, which replaces the content of a followed target.
    EXPECT_EQ(os2::read_file(dos, bytes), r.followed);
    EXPECT_EQ(os2::write_file(dos, "new"), r.followed);
    // Writing through a link to nothing must not create the target, not even when the link is
    // root's.
    EXPECT_EQ(exists_raw(target), r.target_exists);
    if (r.target_exists) {
      EXPECT_EQ(read_raw(target), r.followed ? "new" : "old");
    }
    // The write has to go through the link into the target, not put a regular file in the link's
    // place.
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    std::vector<os2::dir_entry> entries;
    ASSERT_TRUE(os2::list_directory("D:\\area", entries));
    const auto listed = std::find_if(entries.begin(), entries.end(),
                                     [&](const os2::dir_entry& e) { return e.name == name; });
    ASSERT_NE(listed, entries.end());
    // A refused link still appears in the listing under its name, but not as a regular file.
    EXPECT_EQ(listed->is_regular, r.followed);
  }
}

TEST_F(link_trust, a_directory_reached_through_a_planted_link_is_not_reached) {
  write_raw(path("outside/inside.txt"), "root's");
  std::filesystem::create_directories(path("area"));
  ASSERT_EQ(symlink(path("outside").c_str(), path("area/sub").c_str()), 0);
  // The link now belongs to the user while the directory it points to stays root's, the case the
  // rule refuses.
  ASSERT_EQ(lchown(path("area/sub").c_str(), user, user), 0);

  EXPECT_EQ(os2::to_linux("D:\\area\\sub\\inside.txt"), "");
  // A new name in a directory that can be reached would give a path; the empty result shows that
  // the refusal applies to the directory, whether or not the file exists.
  EXPECT_EQ(os2::to_linux("D:\\area\\sub\\new.txt"), "");
  EXPECT_FALSE(os2::write_file("D:\\area\\sub\\new.txt", "new"));
  EXPECT_FALSE(os2::delete_file("D:\\area\\sub\\inside.txt"));
  EXPECT_FALSE(os2::is_directory("D:\\area\\sub"));
  EXPECT_EQ(read_raw(path("outside/inside.txt")), "root's");
  EXPECT_FALSE(exists_raw(path("outside/new.txt")));
}

}  // namespace
