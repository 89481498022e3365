// Runs of the real engine with picture information (PICTST) and with
// descriptions stored into JPEG comments (-C).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../../engine/media/media_test_fixtures.h"
#include "bbs_tree.h"
#include "other_user.h"

using namespace media_fixture;

namespace {

// Whole seconds well in the past, so a file the engine rewrites without restoring its time shows
// up as newer.
constexpr long long old_time = 1600000000;

// The height comes before the width, as in a JPEG frame header: 480, 640 and 3 components are
// reported as "640 x 480 RGB".
const std::string sof0 = frame(0xC0, 480, 640, 3);
const std::string plain_jpeg = soi + app0() + sof0 + scan_and_end();

// Differs from plain_jpeg only by the comment segment between app0 and the frame. Tests compare
// whole files with it, so it also fixes where the engine must insert a comment.
std::string jpeg_with(const std::string& comment) {
  return soi + app0() + com(comment) + sof0 + scan_and_end();
}

// Pads the title to 20 bytes and fills up to offset 1080, where the "M.K." mark has to stand.
// "Space Debris" has 12 characters and gets 8 bytes of padding. A title over 20 characters would
// make the unsigned subtraction wrap.
std::string module_file(const std::string& title) {
  std::string bytes = title + zeros(20 - title.size());
  bytes += std::string(1080 - bytes.size(), 'x');
  return bytes + "M.K." + zeros(16);
}

// Converts from the file clock to the system clock and drops fractions of a second, so the result
// compares directly with old_time. It follows symbolic links and throws if the file is missing.
long long mtime(const std::string& path) {
  const auto t = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(path));
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// Each test fills one area with pictures and a files.bbs, runs the engine on it and compares the
// bytes left behind. Picture information is on unless a test turns PICTST off again.
class MediaRun : public testing::Test {
 protected:
  void SetUp() override {
    area = tree.add_area("Pictures", 1, "PICS");
    tree.settings.number("PICTST", 1);
  }
  // Writes the tree out before every run, so settings changed between two runs take effect. A
  // failed exit code is recorded, but the output still goes back to the caller.
  zt::run_output run(const std::vector<std::string>& args) {
    EXPECT_TRUE(tree.write());
    zt::run_output r = tree.run_zarno(args);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    return r;
  }
  std::string lines() {
    // The area's entries without the list header of the file.
    const std::string all = zt::read_bytes(area + "/files.bbs");
    // The header ends at the first empty line; adding 4 skips both line ends. Without an empty
    // line the whole file counts as entries.
    const std::size_t start = all.find("\r\n\r\n");
    return start == std::string::npos ? all : all.substr(start + 4);
  }

  zt::bbs_tree tree;
  std::string area;
};

TEST_F(MediaRun, InformationIsAddedOnceAndAShortTgaDoesNotEndTheRun) {
  zt::write_bytes(area + "/files.bbs",
                  "PHOTO.JPG [0] Sunset\r\n"
                  "SONG.MOD [0] A tune\r\n"
                  "CUT.TGA [0] Cut short\r\n"
                  "README.TXT [0] Text\r\n");
  tree.add_file(area, "photo.jpg", plain_jpeg, old_time);
  tree.add_file(area, "song.mod", module_file("Space Debris"), old_time);
  // One byte short of the 18-byte TGA header, so there is no complete header to read.
  tree.add_file(area, "cut.tga", std::string(17, '\x02'), old_time);
  tree.add_file(area, "readme.txt", "text", old_time);
  run({});
  // Sorted, and without MULTILINE the separator is written as a blank.
  const std::string expected =
      "CUT.TGA [000] Cut short\r\n"
      "PHOTO.JPG [000] Sunset [ Resinfo: 640 x 480 RGB ]\r\n"
      "README.TXT [000] Text\r\n"
      "SONG.MOD [000] A tune [ Resinfo:Space Debris, 31 Instruments]\r\n";
  EXPECT_EQ(lines(), expected);
  // The second run meets its own information in the list and must not append it again.
  run({});
  EXPECT_EQ(lines(), expected);
  // Without -C, reading the resolution must leave the picture itself untouched.
  EXPECT_EQ(zt::read_bytes(area + "/photo.jpg"), plain_jpeg);
}

// libtiff's complaints about a damaged picture would land in the sysop's
// cron mail; the picture just gets no information.
TEST_F(MediaRun, DamagedTiffsLeaveStandardErrorEmpty) {
  // A directory that promises five entries and ends; one holding a tag
  // nobody knows and no picture.
  const std::string cut_short("II*\0\x08\0\0\0\x05\0", 10);
  // The length is given because the data holds zero bytes, which would otherwise end the string: 8
  // bytes of header, 2 of entry count, 12 for the entry and 4 for the next offset make 26.
  const std::string unknown_tag("II*\0\x08\0\0\0\x01\0\xE8\xFD\x03\0\x01\0\0\0\x07\0\0\0"
                                "\0\0\0\0", 26);
  zt::write_bytes(area + "/files.bbs", "CUT.TIF [0] Cut short\r\nODD.TIF [0] Odd tag\r\n");
  tree.add_file(area, "cut.tif", cut_short, old_time);
  tree.add_file(area, "odd.tif", unknown_tag, old_time);
  // Has no line in files.bbs, so a damaged picture is also met as a new file.
  tree.add_file(area, "new.tif", cut_short, old_time);
  const zt::run_output r = run({});
  EXPECT_EQ(r.err, "");
  EXPECT_NE(lines().find("CUT.TIF [000] Cut short\r\n"), std::string::npos) << lines();
}

TEST_F(MediaRun, DescriptionsGoIntoJpegsWithoutComment) {
  zt::write_bytes(area + "/files.bbs",
                  "PHOTO.JPG [0] Sunset\r\n"
                  "OLD.JPG [0] Replacement\r\n"
                  "GAME.ZIP [0] A game\r\n");
  tree.add_file(area, "photo.jpg", plain_jpeg, old_time);
  tree.add_file(area, "old.jpg", jpeg_with("Original"), old_time);
  const std::string archive = "PK\x03\x04" + std::string(40, 'z');
  tree.add_file(area, "game.zip", archive, old_time);
  // With -J an existing comment is replaced as well; -C alone leaves it, as
  // AnExistingCommentStaysWithoutOverwriting checks.
  run({"-C", "-J"});
  // The stored comment is the description followed by a line feed.
  EXPECT_EQ(zt::read_bytes(area + "/photo.jpg"), jpeg_with("Sunset\n"));
  EXPECT_EQ(zt::read_bytes(area + "/old.jpg"), jpeg_with("Replacement\n"));
  EXPECT_EQ(zt::read_bytes(area + "/game.zip"), archive);
  for (const char* name : {"/photo.jpg", "/old.jpg", "/game.zip"}) {
    EXPECT_EQ(mtime(area + name), old_time) << name;
  }
  EXPECT_FALSE(zt::file_exists(tree / "work/zarno.jpg"));
}

struct file_owner {
  unsigned uid = 0, gid = 0, mode = 0;
  unsigned links = 0;
};

// Looks through symbolic links and keeps only the permission bits of the mode, without the file
// type. On failure all fields are 0, so a uid of 0 alone does not prove that root owns the file;
// links would be 0 too.
file_owner owner_of(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {st.st_uid, st.st_gid, st.st_mode & 07777u, static_cast<unsigned>(st.st_nlink)};
}

// The pictures of the BBS user as a sysop has them: owned by the BBS,
// linked from elsewhere, kept read-only on purpose.
TEST_F(MediaRun, ARewrittenPictureKeepsItsOwnerModeAndLinksAndAReadOnlyOneStays) {
  zt::write_bytes(area + "/files.bbs",
                  "OWNED.JPG [0] Owned\r\n"
                  "HARD.JPG [0] Hard\r\n"
                  "LINKED.JPG [0] Linked\r\n"
                  "READONLY.JPG [0] Read only\r\n");
  tree.add_file(area, "owned.jpg", plain_jpeg, old_time);
  ASSERT_EQ(std::system(("chown nobody:nogroup '" + area + "/owned.jpg'").c_str()), 0);
  std::filesystem::permissions(area + "/owned.jpg", std::filesystem::perms(0640));
  // Taken before the run, so the ids can be compared afterwards without looking up the numbers of
  // nobody and nogroup.
  const file_owner bbs_user = owner_of(area + "/owned.jpg");
  tree.add_file(area, "hard.jpg", plain_jpeg, old_time);
  std::filesystem::create_directories(tree / "elsewhere");
  std::filesystem::create_hard_link(area + "/hard.jpg", tree / "elsewhere/hard_too.jpg");
  tree.add_file(tree / "elsewhere", "target.jpg", plain_jpeg, old_time);
  std::filesystem::create_symlink(tree / "elsewhere/target.jpg", area + "/linked.jpg");
  tree.add_file(area, "readonly.jpg", plain_jpeg, old_time);
  // The chown above needs root, and root may write despite mode 0444. The engine therefore has to
  // heed the mode itself; a failing open would not stop it.
  std::filesystem::permissions(area + "/readonly.jpg", std::filesystem::perms(0444));

  run({"-C"});

  EXPECT_EQ(zt::read_bytes(area + "/owned.jpg"), jpeg_with("Owned\n"));
  const file_owner owned = owner_of(area + "/owned.jpg");
  EXPECT_EQ(owned.uid, bbs_user.uid);
  EXPECT_EQ(owned.gid, bbs_user.gid);
  EXPECT_EQ(owned.mode, 0640u);
  EXPECT_EQ(zt::read_bytes(area + "/hard.jpg"), jpeg_with("Hard\n"));
  // Replacing hard.jpg by a new file under the same name would leave the old bytes here and drop
  // the link count to 1.
  EXPECT_EQ(zt::read_bytes(tree / "elsewhere/hard_too.jpg"), jpeg_with("Hard\n"));
  EXPECT_EQ(owner_of(area + "/hard.jpg").links, 2u);
  EXPECT_TRUE(std::filesystem::is_symlink(area + "/linked.jpg"));
  EXPECT_EQ(zt::read_bytes(tree / "elsewhere/target.jpg"), jpeg_with("Linked\n"));
  EXPECT_EQ(zt::read_bytes(area + "/readonly.jpg"), plain_jpeg);
  EXPECT_EQ(owner_of(area + "/readonly.jpg").mode, 0444u);
  for (const std::string& path : {area + "/owned.jpg", area + "/hard.jpg",
                                  tree / "elsewhere/target.jpg", area + "/readonly.jpg"}) {
    EXPECT_EQ(mtime(path), old_time) << path;
  }
  EXPECT_FALSE(zt::file_exists(tree / "work/zarno.jpg"));
}

TEST_F(MediaRun, AnExistingCommentStaysWithoutOverwriting) {
  zt::write_bytes(area + "/files.bbs", "OLD.JPG [0] Replacement\r\n");
  tree.add_file(area, "old.jpg", jpeg_with("Original"), old_time);
  run({"-C"});
  EXPECT_EQ(zt::read_bytes(area + "/old.jpg"), jpeg_with("Original"));
}

TEST_F(MediaRun, APictureCommentBecomesTheDescription) {
  tree.settings.number("CHKID", 1);
  tree.settings.number("PICTST", 0);
  zt::write_bytes(area + "/files.bbs", "PHOTO.JPG [0] Old text\r\n");
  // Only the first line becomes the description; the CREATOR line must not reach files.bbs.
  tree.add_file(area, "photo.jpg", jpeg_with("Harbour at night\nCREATOR: gd-jpeg"), old_time);
  run({});
  EXPECT_EQ(lines(), "PHOTO.JPG [000] Harbour at night\r\n");
  EXPECT_FALSE(zt::file_exists(tree / "work/PHOTO.JPG"));
}

TEST_F(MediaRun, AModuleTitleHoldingTheSeparatorStaysOneInformationLine) {
  tree.settings.number("MULTILINE", 1);
  zt::write_bytes(area + "/files.bbs", "SONG.MOD [0] A tune\r\n");
  // With MULTILINE on, a "|" taken over from the title would split the information into two lines,
  // so a blank is expected in its place.
  tree.add_file(area, "song.mod", module_file("Left|Right"), old_time);
  const std::string expected =
      "SONG.MOD [000] A tune\r\n"
      " +[ Resinfo:Left Right, 31 Instruments]\r\n";
  run({});
  EXPECT_EQ(lines(), expected);
  // A re-check replaces the information line; none is left over.
  run({"-N"});
  EXPECT_EQ(lines(), expected);
  run({"-N"});
  EXPECT_EQ(lines(), expected);
}

// The engine run as the BBS user rather than root: the tree handed to
// nobody, the engine started from a copy that nobody can reach.
class MediaRunAsBbsUser : public MediaRun {
 protected:
  void SetUp() override {
    MediaRun::SetUp();
    // A skip in SetUp keeps the test body from running, so the tests need no check of their own.
    if (const std::string why = zt::why_not_as_bbs_user(); !why.empty()) GTEST_SKIP() << why;
    ASSERT_TRUE(programs.ok());
  }
  // Call it after the settings and files are in place: the tree is written first so that the chown
  // covers those files too. Anything added later keeps its creator as owner.
  void give_tree_to_bbs_user() {
    EXPECT_TRUE(tree.write());
    EXPECT_EQ(std::system(("chown -R nobody:nogroup '" + tree.root() + "'").c_str()), 0);
  }
  // Unlike run, this neither writes the tree nor checks the exit code; both are left to the test.
  zt::run_output run_as_bbs_user(const std::vector<std::string>& args) {
    zt::run_setup setup = tree.setup();
    setup.work_dir = tree.root();
    return programs.run("zarno", args, setup);
  }
  zt::bbs_user_programs programs{{"zarno", "dirpurge"}};
};

TEST_F(MediaRunAsBbsUser, APictureThatCannotBeReadIsReportedInItsPlace) {
  tree.settings.number("PICTST", 0);
  zt::write_bytes(area + "/files.bbs", "LOCKED.JPG [0] Locked away\r\n");
  tree.add_file(area, "locked.jpg", plain_jpeg, old_time);
  give_tree_to_bbs_user();
  // Root's own picture, closed to everyone else.
  ASSERT_EQ(std::system(("chown root:root '" + area + "/locked.jpg'").c_str()), 0);
  // Mode 0600 under root shuts out the engine running as nobody. This has to follow
  // give_tree_to_bbs_user, whose recursive chown would hand the picture back.
  std::filesystem::permissions(area + "/locked.jpg", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write);
  const zt::run_output r = run_as_bbs_user({"-C", "-J"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // Written when it happens, before the messages that end the run, also
  // when the output goes to a pipe.
  const std::size_t mist = r.out.find("Mist\n");
  // Stops here if the message is missing, since the next search starts from its position to prove
  // the order.
  ASSERT_NE(mist, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("All done", mist), std::string::npos) << r.out;
}

}  // namespace
