// Who steers a place, as a root process judges it: who may write a
// directory or file (owner, writing group, every user, an access list), who
// may replace an entry (in a sticky directory only its owner and the
// directory's), and for a held directory who may replace any directory on
// the way it was opened by, a link's too.
#include "tree/steering_users.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "test_support.h"
#include "tree/held_directory.h"

namespace {

class steering_users : public os2_test::drive_d_scratch {
 protected:
  void SetUp() override {
    drive_d_scratch::SetUp();
    const passwd* pw = getpwnam("nobody");
    const group* gr = getgrnam("nogroup");
    if (geteuid() != 0 || pw == nullptr || gr == nullptr || pw->pw_gid != gr->gr_gid) {
      GTEST_SKIP() << "needs root, the user nobody and its primary group nogroup";
    }
    user = pw->pw_uid;
    users_group = gr->gr_gid;
    chmod(root.c_str(), 0755);
  }
  // A fresh directory with that owner and mode; its Linux path.
  std::string make(const std::string& name, uid_t uid, gid_t gid, mode_t mode) {
    const std::string dir = path(name);
    EXPECT_EQ(mkdir(dir.c_str(), 0700), 0);
    EXPECT_EQ(chown(dir.c_str(), uid, gid), 0);
    EXPECT_EQ(chmod(dir.c_str(), mode), 0);
    return dir;
  }
  os2::user_set only(uid_t uid) const {
    os2::user_set set;
    set.add(uid);
    return set;
  }
  os2::user_set every_user() const {
    os2::user_set set;
    set.add_every_user();
    return set;
  }
  uid_t user = 0;
  gid_t users_group = 0;
};

// "user::rwx user:UID:rwx group::r-x mask::MASK other::r-x" in the
// kernel's extended-attribute form.
std::vector<char> acl_granting(uid_t uid, std::uint16_t mask) {
  struct entry {
    std::uint16_t tag, perm;
    std::uint32_t id;
  };
  const entry entries[] = {{0x01, 7, ~0u}, {0x02, 7, uid}, {0x04, 5, ~0u}, {0x10, mask, ~0u}, {0x20, 5, ~0u}};
  std::vector<char> bytes(4 + sizeof entries);
  const std::uint32_t version = 2;
  std::memcpy(bytes.data(), &version, 4);
  std::memcpy(bytes.data() + 4, entries, sizeof entries);
  return bytes;
}

TEST_F(steering_users, writers_by_owner_mode_and_group) {
  const os2::user_set group_members = os2::group_members(users_group);
  const struct {
    const char* what;
    bool users;        // owned by nobody, else root
    bool users_group;  // group nogroup, else root's
    mode_t mode;
    os2::user_set writers;
  } rows[] = {
      {"root's, private", false, false, 0755, {}},
      {"the user's, read-only: it may change that", true, false, 0555, only(user)},
      {"root's, writable by all", false, false, 0777, every_user()},
      {"root's, the user's group may write", false, true, 0775, group_members},
      {"root's, the user's group may only read", false, true, 0755, {}},
  };
  int n = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string dir = make("d" + std::to_string(n++), r.users ? user : 0,
                                 r.users_group ? users_group : 0, r.mode);
    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(os2::writers_of(st, dir), r.writers);
  }
  EXPECT_NE(std::find(group_members.users().begin(), group_members.users().end(), user),
            group_members.users().end());
}

TEST_F(steering_users, an_access_list_names_its_writers) {
  const struct {
    const char* what;
    std::uint16_t mask;
    bool user_writes;
  } rows[] = {
      {"the mask lets the named user write", 7, true},
      {"the mask takes writing from it", 5, false},
  };
  int n = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string dir = make("d" + std::to_string(n++), 0, 0, 0755);
    const std::vector<char> acl = acl_granting(user, r.mask);
    if (setxattr(dir.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
      GTEST_SKIP() << "no access lists on this file system";
    }
    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(os2::writers_of(st, dir), r.user_writes ? only(user) : os2::user_set{});
  }
}

TEST_F(steering_users, in_a_sticky_directory_only_owners_replace) {
  const std::string shared = make("shared", 0, 0, 01777);
  const std::string roots = make("shared/roots", 0, 0, 0755);
  const std::string users = make("shared/users", user, users_group, 0755);
  struct stat dir {}, entry {};
  ASSERT_EQ(stat(shared.c_str(), &dir), 0);
  ASSERT_EQ(stat(roots.c_str(), &entry), 0);
  EXPECT_TRUE(os2::replacers_of(dir, shared, entry).empty());
  ASSERT_EQ(stat(users.c_str(), &entry), 0);
  EXPECT_EQ(os2::replacers_of(dir, shared, entry), only(user));
}

TEST_F(steering_users, a_held_directory_knows_who_may_change_its_way) {
  make("roots", 0, 0, 0755);
  make("roots/area", 0, 0, 0755);
  make("users", user, users_group, 0755);
  make("users/area", 0, 0, 0755);
  make("shared", 0, 0, 01777);
  make("shared/roots", 0, 0, 0755);
  make("shared/users", user, users_group, 0755);
  make("open", 0, 0, 0777);
  make("open/area", 0, 0, 0755);
  ASSERT_EQ(symlink(path("users/area").c_str(), path("roots/link").c_str()), 0);
  const struct {
    const char* dos;
    os2::user_set steerers;
  } rows[] = {
      {"D:\\roots\\area", {}},
      {"D:\\users\\area", only(user)},
      {"D:\\shared\\roots", {}},
      {"D:\\shared\\users", only(user)},
      {"D:\\open\\area", every_user()},
      // root's link, to a directory the user may replace
      {"D:\\roots\\link", only(user)},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.dos);
    os2::held_directory held(r.dos);
    ASSERT_TRUE(held.held());
    EXPECT_EQ(held.steerers(), r.steerers);
  }
  // A directory held below a held one takes the way to it from there.
  os2::held_directory users("D:\\users");
  os2::held_directory area("D:\\users\\area");
  EXPECT_EQ(area.steerers(), only(user));
  // Nothing is known of what is not held.
  EXPECT_TRUE(os2::held_directory().steerers().empty());
}

TEST_F(steering_users, a_files_steerers_are_its_writers_and_the_ways_to_it) {
  make("users", user, users_group, 0755);
  os2_test::write_raw(path("users/SYSFILE.DAT"), "");
  os2_test::write_raw(path("roots/SYSFILE.DAT"), "");
  const std::string shared = path("roots/shared.dat");
  os2_test::write_raw(shared, "");
  chmod(shared.c_str(), 0666);
  EXPECT_EQ(os2::steerers_of_file(path("users/SYSFILE.DAT")), only(user));
  EXPECT_TRUE(os2::steerers_of_file(path("roots/SYSFILE.DAT")).empty());
  EXPECT_EQ(os2::steerers_of_file(shared), every_user());
  EXPECT_TRUE(os2::steerers_of_file(path("missing")).empty());
}

}  // namespace
