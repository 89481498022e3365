// Whose file-system identity a root process works a place with: the one
// user who steers it, or for several nobody with nogroup alone; while it
// acts so the kernel refuses what that user could not do, and below the
// run's own directories, and where it asks to, it is root again.
#include "tree/fs_identity.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "os2base/files.h"
#include "test_support.h"
#include "tree/held_directory.h"

namespace {

using os2_test::read_raw;
using os2_test::write_raw;

struct users {
  uid_t nobody = 0, daemon = 0;
  gid_t nogroup = 0;
};

// "" with the users filled in when this process is root and nobody (with
// nogroup as primary group) and daemon exist.
std::string find_users(users& found) {
  const passwd* pw = getpwnam("nobody");
  const group* gr = getgrnam("nogroup");
  if (geteuid() != 0 || pw == nullptr || gr == nullptr || pw->pw_gid != gr->gr_gid) {
    return "needs root, the user nobody and its primary group nogroup";
  }
  found.nobody = pw->pw_uid;
  found.nogroup = gr->gr_gid;
  const passwd* other = getpwnam("daemon");
  if (other == nullptr) return "needs the user daemon";
  found.daemon = other->pw_uid;
  return "";
}

TEST(identity_for, one_user_is_that_user_several_are_nobody) {
  users u;
  if (const std::string why = find_users(u); !why.empty()) GTEST_SKIP() << why;
  const uid_t unknown = 54321;
  ASSERT_EQ(getpwuid(unknown), nullptr) << "uid 54321 has an entry here";
  os2::user_set one, lost, several, everyone;
  one.add(u.nobody);
  one.add(0);  // root never counts
  lost.add(unknown);
  several.add(u.nobody);
  several.add(u.daemon);
  everyone.add(u.nobody);
  everyone.add_every_user();
  const struct {
    const char* what;
    os2::user_set steerers;
    uid_t uid;
    gid_t gid;
    const char* shown;
  } rows[] = {
      {"nobody steers", {}, 0, getegid(), "root"},
      {"one user", one, u.nobody, u.nogroup, "nobody"},
      {"a user without an entry", lost, unknown, u.nogroup, "uid 54321"},
      {"several users", several, u.nobody, u.nogroup, "nobody and daemon"},
      {"every user", everyone, u.nobody, u.nogroup, "every user"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const os2::fs_identity who = os2::identity_for(row.steerers);
    EXPECT_EQ(who.uid, row.uid);
    EXPECT_EQ(who.gid, row.gid);
    EXPECT_EQ(who.shown, row.shown);
    if (row.uid != 0 && row.uid != u.nobody) EXPECT_TRUE(who.groups.empty());
  }
  // The groups of one user are its own, for several none but nogroup.
  EXPECT_TRUE(os2::identity_for(several).groups.empty());
}

class acting_as : public os2_test::drive_d_scratch {
 protected:
  void SetUp() override {
    drive_d_scratch::SetUp();
    if (const std::string why = find_users(u); !why.empty()) GTEST_SKIP() << why;
    chmod(root.c_str(), 0755);
    // Root's own, which only root may read or write into.
    write_raw(path("roots/secret"), "root's\n");
    chmod(path("roots").c_str(), 0700);
    chmod(path("roots/secret").c_str(), 0600);
    // The user's own.
    write_raw(path("users/file"), "the user's\n");
    chown(path("users").c_str(), u.nobody, u.nogroup);
    chown(path("users/file").c_str(), u.nobody, u.nogroup);
    os2::user_set steerers;
    steerers.add(u.nobody);
    user = os2::identity_for(steerers);
  }
  users u;
  os2::fs_identity user;
};

TEST_F(acting_as, the_kernel_judges_as_the_user_and_root_again_after) {
  {
    const os2::acting_as as(user);
    ASSERT_TRUE(as.ok());
    EXPECT_TRUE(os2::acting_for_others());
    EXPECT_EQ(os2::acting_identity().shown, "nobody");
    EXPECT_FALSE(os2::query_file_info("D:\\roots\\secret").exists);
    EXPECT_FALSE(os2::write_file("D:\\roots\\new", "x"));
    EXPECT_EQ(os2::last_file_error(), ERROR_ACCESS_DENIED);
    // What it makes is the user's.
    ASSERT_TRUE(os2::write_file("D:\\users\\made", "made\r\n"));
    struct stat made {};
    ASSERT_EQ(stat(path("users/made").c_str(), &made), 0);
    EXPECT_EQ(made.st_uid, u.nobody);
    {
      // The run's own work, inside.
      const os2::as_the_run_itself run_side;
      EXPECT_FALSE(os2::acting_for_others());
      std::string bytes;
      EXPECT_TRUE(os2::read_file("D:\\roots\\secret", bytes));
    }
    EXPECT_TRUE(os2::acting_for_others());
    EXPECT_FALSE(os2::query_file_info("D:\\roots\\secret").exists);
  }
  EXPECT_FALSE(os2::acting_for_others());
  std::string bytes;
  EXPECT_TRUE(os2::read_file("D:\\roots\\secret", bytes));
  EXPECT_TRUE(os2::write_file("D:\\roots\\new", "x"));
}

TEST_F(acting_as, a_replaced_file_keeps_its_owner) {
  chown(path("users").c_str(), u.nobody, u.nogroup);
  write_raw(path("users/roots_file"), "old\r\n");  // root's, in the user's directory
  {
    const os2::acting_as as(user);
    ASSERT_TRUE(os2::write_file("D:\\users\\roots_file", "new\r\n"));
  }
  struct stat st {};
  ASSERT_EQ(stat(path("users/roots_file").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(read_raw(path("users/roots_file")), "new\r\n");
}

TEST_F(acting_as, the_runs_own_directory_is_worked_as_root) {
  os2::held_directory own("D:\\roots");
  os2::held_directory other("D:\\roots");  // the same, not marked
  ASSERT_TRUE(own.held());
  {
    const os2::acting_as as(user);
    EXPECT_FALSE(os2::write_file("D:\\roots\\by_user", "x"));
  }
  other.let_go();
  own.work_as_the_run_itself();
  {
    const os2::acting_as as(user);
    EXPECT_TRUE(os2::write_file("D:\\roots\\by_run", "x"));
    std::string bytes;
    EXPECT_TRUE(os2::read_file("D:\\roots\\secret", bytes));
    // Nothing else: the user's identity goes on outside it.
    EXPECT_FALSE(os2::write_file("D:\\other", "x"));
  }
  struct stat made {};
  ASSERT_EQ(stat(path("roots/by_run").c_str(), &made), 0);
  EXPECT_EQ(made.st_uid, 0u);
}

TEST(acting_as_run, changes_nothing_for_a_process_not_run_as_root) {
  users u;
  if (const std::string why = find_users(u); !why.empty()) GTEST_SKIP() << why;
  os2::user_set steerers;
  steerers.add(u.daemon);
  const os2::fs_identity daemon = os2::identity_for(steerers);
  // In a child that has become nobody: acting as daemon is no switch.
  const int result = os2_test::in_child([&] {
    if (setgid(u.nogroup) != 0 || setuid(u.nobody) != 0) return 2;
    const os2::acting_as as(daemon);
    return as.ok() && !os2::acting_for_others() ? 0 : 1;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
