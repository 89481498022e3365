// Which directories another user may write into, as root sees them: by
// mode, by owner, by the members of a writing group, by an access list.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tree/dir_writers.h"
#include "test_support.h"

namespace {

class dir_writers : public os2_test::scratch_dir {
 protected:
  void SetUp() override {
    scratch_dir::SetUp();
    const passwd* pw = getpwnam("nobody");
    const group* gr = getgrnam("nogroup");
    if (geteuid() != 0 || pw == nullptr || gr == nullptr || pw->pw_gid != gr->gr_gid) {
      GTEST_SKIP() << "needs root, the user nobody and its primary group nogroup";
    }
    user = pw->pw_uid;
    users_group = gr->gr_gid;
  }
  // A fresh directory with that owner and mode; its Linux path.
  std::string make(const std::string& name, uid_t uid, gid_t gid, mode_t mode) {
    const std::string dir = path(name);
    EXPECT_EQ(mkdir(dir.c_str(), 0700), 0);
    EXPECT_EQ(chown(dir.c_str(), uid, gid), 0);
    EXPECT_EQ(chmod(dir.c_str(), mode), 0);
    return dir;
  }
  uid_t user = 0;
  gid_t users_group = 0;
};

// Whether anyone but root has gid 0 as primary group or is listed in it.
bool root_group_is_roots_alone() {
  const group* gr = getgrgid(0);
  if (gr == nullptr) return false;
  for (char** name = gr->gr_mem; *name != nullptr; ++name) {
    const passwd* pw = getpwnam(*name);
    if (pw == nullptr || pw->pw_uid != 0) return false;
  }
  setpwent();
  bool alone = true;
  while (const passwd* pw = getpwent()) {
    if (pw->pw_gid == 0 && pw->pw_uid != 0) alone = false;
  }
  endpwent();
  return alone;
}

TEST_F(dir_writers, by_mode_owner_and_group) {
  using who = os2::other_writers;
  const struct {
    const char* what;
    bool users;  // owned by nobody, else root
    bool users_group;  // group nogroup (nobody's primary group), else root's
    mode_t mode;
    who writers;
  } rows[] = {
      {"private", false, false, 0700, who::none},
      {"set-group-id, readable by the group", false, false, 02750, who::none},
      {"writable by all", false, false, 0777, who::every_user},
      {"writable by all, sticky", false, false, 01777, who::every_user},
      {"another user's, writable by all", true, false, 0777, who::every_user},
      {"group-writable, a group with another user", false, true, 0770, who::other_users},
      {"read-only, a group with another user", false, true, 0750, who::none},
      {"another user's, writable by the owner only", true, false, 0755, who::other_users},
      {"another user's, read-only: the owner may change that", true, false, 0555, who::other_users},
      {"set-group-id, group-writable, the other user's", true, true, 02770, who::other_users},
  };
  int n = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string dir = make("d" + std::to_string(n++), r.users ? user : 0,
                                 r.users_group ? users_group : 0, r.mode);
    EXPECT_EQ(os2::who_else_may_write(dir), r.writers);
    EXPECT_EQ(os2::others_may_write(dir), r.writers != who::none);
  }
  EXPECT_EQ(os2::who_else_may_write(path("missing")), who::none);
  // Through a link, what it leads to counts.
  std::filesystem::create_directory_symlink(path("d2"), path("link"));
  EXPECT_EQ(os2::who_else_may_write(path("link")), who::every_user);
}

TEST_F(dir_writers, a_writing_group_of_root_alone_is_roots) {
  if (!root_group_is_roots_alone()) GTEST_SKIP() << "group 0 has members besides root";
  EXPECT_FALSE(os2::others_may_write(make("d", 0, 0, 02770)));
}

TEST_F(dir_writers, a_listed_member_of_a_writing_group_is_another_user) {
  // A group that lists a user besides root, from this system's database.
  gid_t listed = 0;
  setgrent();
  while (const group* gr = getgrent()) {
    for (char** name = gr->gr_mem; *name != nullptr && listed == 0; ++name) {
      const passwd* pw = getpwnam(*name);
      if (pw != nullptr && pw->pw_uid != 0 && gr->gr_gid != 0) listed = gr->gr_gid;
    }
    if (listed != 0) break;
  }
  endgrent();
  if (listed == 0) GTEST_SKIP() << "no group lists a user besides root";
  EXPECT_TRUE(os2::others_may_write(make("d", 0, listed, 0770)));
  EXPECT_FALSE(os2::others_may_write(make("r", 0, listed, 0750)));
}

// The access list "user::rwx user:nobody:rwx group::r-x mask::rwx other::r-x"
// in the kernel's extended-attribute form.
std::vector<char> acl_granting(uid_t uid) {
  struct entry {
    uint16_t tag, perm;
    uint32_t id;
  };
  const entry entries[] = {{0x01, 7, ~0u}, {0x02, 7, uid}, {0x04, 5, ~0u}, {0x10, 7, ~0u}, {0x20, 5, ~0u}};
  std::vector<char> bytes(4 + sizeof entries);
  const uint32_t version = 2;
  std::memcpy(bytes.data(), &version, 4);
  std::memcpy(bytes.data() + 4, entries, sizeof entries);
  return bytes;
}

TEST_F(dir_writers, an_access_list_that_names_another_user) {
  const std::string dir = make("d", 0, 0, 0755);
  const std::vector<char> acl = acl_granting(user);
  if (setxattr(dir.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
    GTEST_SKIP() << "no access lists on this file system";
  }
  struct stat st {};
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  ASSERT_EQ(st.st_mode & 0777, 0775u);  // the group bits show the mask
  EXPECT_TRUE(os2::others_may_write(dir));
}

}  // namespace
