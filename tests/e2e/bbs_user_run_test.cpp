// The engine run as the BBS's own user, who may not give files away: a
// files.bbs that belongs to another user of the BBS's group keeps its owner,
// so that the BBS can still append to it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bbs_tree.h"
#include "expected_files_bbs.h"
#include "other_user.h"
#include "tree_owners.h"

namespace fs = std::filesystem;

namespace {

TEST(BbsUserRun, AFilesBbsOfAnotherUserOfTheGroupKeepsItsOwner) {
  zt::tree_owners owners;
  if (const std::string why = zt::find_tree_owners(owners); !why.empty()) GTEST_SKIP() << why;
  const uid_t engine_uid = owners.nobody, bbs_uid = owners.daemon;
  const gid_t bbs_gid = owners.nogroup;
  if (const std::string why = zt::why_not_as_bbs_user(); !why.empty()) GTEST_SKIP() << why;
  const zt::bbs_user_programs programs({"zarno", "dirpurge"});
  ASSERT_TRUE(programs.ok());
  zt::bbs_tree bbs;
  const std::string up = bbs.add_area("Uploads", 1, "UP");
  bbs.add_file(up, "a.zip", "1234");
  ASSERT_TRUE(zt::write_bytes(up + "/files.bbs", "A.ZIP [4] Old text\r\n"));
  ASSERT_TRUE(bbs.write());
  // Everything is the engine's user's, but files.bbs, which the BBS's user
  // owns and the group may write.
  ASSERT_EQ(chmod(bbs.root().c_str(), 0755), 0);
  ASSERT_TRUE(zt::give_tree_to(bbs.root(), engine_uid, bbs_gid));
  const std::string files_bbs = up + "/files.bbs";
  ASSERT_EQ(chown(files_bbs.c_str(), bbs_uid, bbs_gid), 0);
  ASSERT_EQ(chmod(files_bbs.c_str(), 0664), 0);

  const zt::run_output r = programs.run("zarno", {}, bbs.setup());
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(zt::read_bytes(files_bbs),
            zt::expected_area_header("Uploads", 1, 1, 4) + "A.ZIP [004] Old text\r\n");
  struct stat st {};
  ASSERT_EQ(stat(files_bbs.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, bbs_uid);
  EXPECT_EQ(st.st_gid, bbs_gid);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  // The engine really ran as its user: what it made is that user's.
  ASSERT_EQ(stat((up + "/files.bak").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, engine_uid);
}

// An area whose directory the engine's user may not write into, with a
// files.bbs the group may write: files.bbs is written in place (its new
// content made beside the run's record first), and the run goes on.
TEST(BbsUserRun, AFilesBbsInADirectoryTheEngineMayNotWriteIsWrittenInPlace) {
  zt::tree_owners owners;
  if (const std::string why = zt::find_tree_owners(owners); !why.empty()) GTEST_SKIP() << why;
  const uid_t engine_uid = owners.nobody, bbs_uid = owners.daemon;
  const gid_t bbs_gid = owners.nogroup;
  if (const std::string why = zt::why_not_as_bbs_user(); !why.empty()) GTEST_SKIP() << why;
  const zt::bbs_user_programs programs({"zarno", "dirpurge"});
  ASSERT_TRUE(programs.ok());
  zt::bbs_tree bbs;
  const std::string up = bbs.add_area("Uploads", 1, "UP");
  const std::string next = bbs.add_area("Next", 2, "NEXT");
  bbs.add_file(up, "a.zip", "1234");
  bbs.add_file(next, "b.zip", "12");
  ASSERT_TRUE(zt::write_bytes(up + "/files.bbs", "A.ZIP [4] Old text\r\n"));
  ASSERT_TRUE(bbs.write());
  ASSERT_EQ(chmod(bbs.root().c_str(), 0755), 0);
  ASSERT_TRUE(zt::give_tree_to(bbs.root(), engine_uid, bbs_gid));
  // The area is the BBS's user's, closed to others; its files.bbs the
  // group may write.
  const std::string files_bbs = up + "/files.bbs";
  ASSERT_EQ(chown(up.c_str(), bbs_uid, bbs_gid), 0);
  ASSERT_EQ(chmod(up.c_str(), 0755), 0);
  ASSERT_EQ(chown(files_bbs.c_str(), bbs_uid, bbs_gid), 0);
  ASSERT_EQ(chmod(files_bbs.c_str(), 0664), 0);
  struct stat before {};
  ASSERT_EQ(stat(files_bbs.c_str(), &before), 0);

  const zt::run_output r = programs.run("zarno", {}, bbs.setup());
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(zt::read_bytes(files_bbs),
            zt::expected_area_header("Uploads", 1, 1, 4) + "A.ZIP [004] Old text\r\n");
  struct stat after {};
  ASSERT_EQ(stat(files_bbs.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, bbs_uid);
  // The next area was worked as well, and nothing was left in TMP.
  EXPECT_NE(zt::read_bytes(next + "/files.bbs").find("B.ZIP"), std::string::npos);
  for (const auto& entry : fs::directory_iterator(bbs / "tmp")) ADD_FAILURE() << entry.path();
}

}  // namespace
