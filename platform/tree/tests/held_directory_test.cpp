// Held directories: once held, a directory is what every call below its
// path reaches, whatever its owner renames, exchanges or links above it or
// in its place afterwards; a link the rule refuses is never held, and
// letting go leaves the path to resolve by name again.
#include "tree/held_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "os2base/directory_snapshot.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/text_files.h"
#include "test_support.h"
#include "tree/private_temp.h"
#include "tree/temp_twins.h"

namespace {

using os2_test::exists_raw;
using os2_test::read_raw;
using os2_test::write_raw;

namespace fs = std::filesystem;

// The iteration holds a descriptor of its own on /proc/self/fd and counts it too, so the result is
// one too high. As this happens in each call, only the difference between two calls has a meaning.
int open_descriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// D:\ is the scratch tree: bbs/Area with a file, and a twin tree elsewhere
// that a swap puts in its place.
class held_directory : public os2_test::drive_d_scratch {
 protected:
  // Both directories get the same two names, with upload.zip five bytes long in each; the contents
  // differ, so the bytes read or changed tell which directory a call has reached.
  void SetUp() override {
    drive_d_scratch::SetUp();
    write_raw(path("bbs/Area/files.bbs"), "held\r\n");
    write_raw(path("bbs/Area/upload.zip"), "12345");
    write_raw(path("other/Area/files.bbs"), "other\r\n");
    write_raw(path("other/Area/upload.zip"), "67890");
  }
};

// Each way the owner of bbs/ may take the held directory's name away after
// it was held: the call must still reach the held directory (found by
// what it holds, wherever it now is) and change nothing in `other`.
struct swap {
  const char* what;
  // Gets the Linux path of the scratch tree. An ASSERT in it leaves only this function, not the
  // test that called it.
  std::function<void(const std::string& root)> act;
  // Relative to the scratch tree. The test also derives from it where the directory that must stay
  // untouched lies.
  const char* held_now;  // where the held directory lies afterwards
};

const swap swaps[] = {
    {"the directory exchanged for another",
     [](const std::string& r) {
       // Both names change places in one step, so D:\bbs\Area exists all the time: by name it now
       // leads to the directory with "other" in it, and the held one lies at other/Area.
       ASSERT_EQ(renameat2(AT_FDCWD, (r + "/bbs/Area").c_str(), AT_FDCWD,
                           (r + "/other/Area").c_str(), RENAME_EXCHANGE),
                 0);
     },
     "other/Area"},
    {"a component above it swapped for a link",
     [](const std::string& r) {
       // The held directory keeps its own name and moves along with its parent. Resolved by name,
       // D:\bbs\Area would pass through the new link to other/Area.
       fs::rename(r + "/bbs", r + "/moved");
       fs::create_directory_symlink(r + "/other", r + "/bbs");
     },
     "moved/Area"},
    {"the directory renamed and a link put in its place",
     [](const std::string& r) {
       // Only the last component changes here: the name that was held is now itself a link to
       // other/Area, while the parent stays where it was.
       fs::rename(r + "/bbs/Area", r + "/bbs/Gone");
       fs::create_directory_symlink(r + "/other/Area", r + "/bbs/Area");
     },
     "bbs/Gone"},
};

struct operation {
  const char* what;
  // Runs after the swap, still with the DOS path from before it, and returns whether the call
  // succeeded and, where it reads something, found the expected data.
  std::function<bool()> call;
  // Checks on the held directory's Linux path afterwards.
  std::function<void(const std::string& held)> check;
};

// Each row starts on a fresh tree, so no row may count on what another one made. The DOS paths
// differ in case from the names on disk in several rows, so the held directory has to be found
// without regard to case.
const operation operations[] = {
    {"write_file", [] { return os2::write_file("D:\\BBS\\AREA\\FILES.BBS", "new\r\n"); },
     [](const std::string& h) { EXPECT_EQ(read_raw(h + "/files.bbs"), "new\r\n"); }},
    {"read_file",
     [] {
       std::string bytes;
       return os2::read_file("D:\\bbs\\area\\files.bbs", bytes) && bytes == "held\r\n";
     },
     [](const std::string&) {}},
    {"query_file_info",
     [] { return os2::query_file_info("D:\\bbs\\Area\\UPLOAD.ZIP").size == 5; },
     [](const std::string&) {}},
    {"list_directory",
     [] {
       std::vector<os2::dir_entry> entries;
       // files.bbs holds 6 bytes and upload.zip 5, so a second entry of size 5 also asks for the
       // two in name order.
       return os2::list_directory("D:\\bbs\\Area", entries) && entries.size() == 2 &&
              entries[1].size == 5;
     },
     [](const std::string&) {}},
    {"directory_snapshot",
     [] {
       os2::directory_snapshot listing;
       return listing.take("D:\\bbs\\Area\\") && listing.status_of("UPLOAD.ZIP").size == 5;
     },
     [](const std::string&) {}},
    {"copy_file", [] { return os2::copy_file("D:\\bbs\\Area\\upload.zip", "D:\\bbs\\Area\\COPY.ZIP"); },
     [](const std::string& h) { EXPECT_EQ(read_raw(h + "/COPY.ZIP"), "12345"); }},
    {"move_file", [] { return os2::move_file("D:\\bbs\\Area\\upload.zip", "D:\\bbs\\Area\\MOVED.ZIP"); },
     [](const std::string& h) {
       EXPECT_EQ(read_raw(h + "/MOVED.ZIP"), "12345");
       EXPECT_FALSE(exists_raw(h + "/upload.zip"));
     }},
    {"delete_file", [] { return os2::delete_file("D:\\bbs\\Area\\UPLOAD.ZIP"); },
     [](const std::string& h) { EXPECT_FALSE(exists_raw(h + "/upload.zip")); }},
    {"make_dir", [] { return os2::make_dir("D:\\bbs\\Area\\SUB"); },
     [](const std::string& h) { EXPECT_TRUE(fs::is_directory(h + "/SUB")); }},
    {"text_writer",
     [] {
       os2::text_writer out;
       // The commit is part of the result, so a writer that opens and writes but cannot store its
       // file fails the row. The "\n" written here is checked as "\r\n" in the file.
       return out.open("D:\\bbs\\Area\\FILES.BAK", os2::text_writer::mode::replace,
                       os2::share::deny_write) &&
              out.write("bak\n") && out.commit();
     },
     [](const std::string& h) { EXPECT_EQ(read_raw(h + "/FILES.BAK"), "bak\r\n"); }},
    {"text_writer appending",
     [] {
       os2::text_writer out;
       return out.open("D:\\bbs\\Area\\files.bbs", os2::text_writer::mode::append,
                       os2::share::deny_write) &&
              out.write("more\n") && out.commit();
     },
     [](const std::string& h) { EXPECT_EQ(read_raw(h + "/files.bbs"), "held\r\nmore\r\n"); }},
    {"remove_dir",
     [] { return os2::make_dir("D:\\bbs\\Area\\SUB") && os2::remove_dir("D:\\bbs\\Area\\SUB\\"); },
     [](const std::string& h) { EXPECT_FALSE(exists_raw(h + "/SUB")); }},
    {"set_file_time", [] { return os2::set_file_time("D:\\bbs\\Area\\UPLOAD.ZIP", 1000000000); },
     [](const std::string& h) {
       // The time set here is one the test also looks for on the other directory's upload.zip,
       // where it must not turn up.
       struct stat st {};
       ASSERT_EQ(stat((h + "/upload.zip").c_str(), &st), 0);
       EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
     }},
    {"replace_file",
     [] {
       // The new file is made through the hold as well, so source and target of the replacement
       // both lie in the held directory; afterwards the source name must be gone.
       return os2::write_file("D:\\bbs\\Area\\NEW.TMP", "replaced\r\n") &&
              os2::replace_file("D:\\bbs\\Area\\NEW.TMP", "D:\\bbs\\Area\\files.bbs");
     },
     [](const std::string& h) {
       EXPECT_EQ(read_raw(h + "/files.bbs"), "replaced\r\n");
       EXPECT_FALSE(exists_raw(h + "/NEW.TMP"));
     }},
    {"make_twin_dir", [] { return !os2::make_twin_dir("D:\\bbs\\Area\\FILES.BBS").empty(); },
     [](const std::string& h) {
       int twins = 0;
       for (const auto& e : fs::directory_iterator(h)) {
         // rfind with position 0 asks whether the name starts with the prefix. The prefix is in
         // lower case, as the file is on disk, though the call said FILES.BBS.
         twins += e.is_directory() && e.path().filename().string().rfind(".files.bbs.", 0) == 0;
       }
       EXPECT_EQ(twins, 1);
     }},
    {"write_private_temp",
     [] {
       std::string made;
       if (!os2::write_private_temp("D:\\bbs\\Area\\", "zncom", ".jpg", "picture", made)) return false;
       // Its DOS path is the one it was asked by and reaches it.
       std::string bytes;
       return made.rfind("D:\\bbs\\Area\\zncom", 0) == 0 && os2::read_file(made, bytes) &&
              bytes == "picture";
     },
     [](const std::string& h) {
       int temps = 0;
       for (const auto& e : fs::directory_iterator(h)) {
         const std::string name = e.path().filename().string();
         // "zncom" has 5 characters and ".jpg" 4, so a length of 15 leaves 6 for the part that
         // makes the name unique. Other files, such as upload.zip, are passed over.
         if (name.size() != 15 || name.rfind("zncom", 0) != 0 || !name.ends_with(".jpg")) continue;
         ++temps;
         EXPECT_EQ(read_raw(e.path().string()), "picture");
         // Masked to the nine permission bits, the mode must be exactly 0600: nobody but the owner
         // may read the picture.
         EXPECT_EQ(fs::status(e.path()).permissions() & fs::perms::all,
                   fs::perms::owner_read | fs::perms::owner_write);
       }
       EXPECT_EQ(temps, 1);
     }},
};

TEST_F(held_directory, every_call_reaches_what_was_held_after_a_swap) {
  for (const swap& s : swaps) {
    for (const operation& op : operations) {
      SCOPED_TRACE(std::string(s.what) + ", " + op.what);
      // The framework has already run SetUp once, so the tree is taken down first and then built
      // anew. Operations delete, move and overwrite files, and the swaps rename directories;
      // without this the next pair would start from what the last one left.
      TearDown();
      SetUp();
      const std::string other_before = read_raw(path("other/Area/files.bbs"));
      os2::held_directory area;
      // The hold has to come before the swap: taken after it, the same path would resolve to the
      // other directory. It is declared inside the loop so that it is let go before the next
      // TearDown.
      ASSERT_TRUE(area.hold("D:\\BBS\\AREA\\"));
      s.act(root);
      EXPECT_TRUE(op.call());
      const std::string held = path(s.held_now);
      op.check(held);
      // The directory that now has the held one's old name is untouched.
      const std::string other = path(std::string(s.held_now) == "other/Area" ? "bbs/Area"
                                                                              : "other/Area");
      EXPECT_EQ(read_raw(other + "/files.bbs"), "other\r\n");
      EXPECT_EQ(read_raw(other + "/upload.zip"), "67890");
      // The exact set of names also catches a copy, twin directory or temporary file that was made
      // in the wrong directory.
      EXPECT_EQ(os2_test::names_in(other), (std::set<std::string>{"files.bbs", "upload.zip"}));
      struct stat st {};
      ASSERT_EQ(stat((other + "/upload.zip").c_str(), &st), 0);
      EXPECT_NE(st.st_mtim.tv_sec, 1000000000);
    }
  }
}

TEST_F(held_directory, tools_get_the_name_it_was_held_by) {
  os2::held_directory area("D:\\bbs\\AREA");
  ASSERT_TRUE(area.held());
  // The result is an ordinary path, not one through a descriptor, with the spelling found on disk:
  // AREA becomes Area and UPLOAD.ZIP becomes upload.zip. A name that does not exist yet, like
  // new.txt below, keeps the caller's spelling.
  EXPECT_EQ(os2::to_linux("D:\\BBS\\area\\UPLOAD.ZIP"), path("bbs/Area/upload.zip"));
  EXPECT_EQ(os2::to_linux("D:\\bbs\\Area\\new.txt"), path("bbs/Area/new.txt"));
}

TEST_F(held_directory, letting_go_resolves_by_name_again_and_closes_it) {
  const int before = open_descriptors();
  {
    os2::held_directory area("D:\\bbs\\Area");
    ASSERT_TRUE(area.held());
    os2::directory_snapshot listing;
    ASSERT_TRUE(listing.take("D:\\bbs\\Area\\"));
    // One descriptor belongs to the hold and one to the snapshot; the one open_descriptors() opens
    // itself is in both counts and cancels out.
    EXPECT_EQ(open_descriptors(), before + 2);  // the snapshot holds it too
    fs::rename(path("bbs/Area"), path("bbs/Gone"));
    fs::rename(path("other/Area"), path("bbs/Area"));
    EXPECT_EQ(os2::query_file_info("D:\\bbs\\Area\\upload.zip").size, 5u);
  }
  // The snapshot and the hold have both ended with the block, so both descriptors must be closed.
  EXPECT_EQ(open_descriptors(), before);
  std::string bytes;
  ASSERT_TRUE(os2::read_file("D:\\bbs\\Area\\files.bbs", bytes));
  // By name the path now leads to the directory renamed into place above, so its content is
  // expected, not "held".
  EXPECT_EQ(bytes, "other\r\n");
}

TEST_F(held_directory, what_cannot_be_held_is_not) {
  fs::create_directory_symlink(path("nowhere"), path("bbs/Dangling"));
  write_raw(path("bbs/plain.txt"), "x");
  // In turn: no such name, a link whose target does not exist, a file instead of a directory, and
  // a path on another drive. After each refusal held() must be false as well.
  for (const char* dos : {"D:\\bbs\\Missing", "D:\\bbs\\Dangling", "D:\\bbs\\plain.txt", "Q:\\"}) {
    os2::held_directory dir;
    EXPECT_FALSE(dir.hold(dos)) << dos;
    EXPECT_FALSE(dir.held()) << dos;
  }
  // The process's own link is followed.
  fs::create_directory_symlink(path("other"), path("bbs/Mine"));
  // The link stands in the middle of the path here, and both it and the directory below it are
  // asked for in another case than on disk.
  os2::held_directory mine("D:\\bbs\\mine\\area");
  EXPECT_TRUE(mine.held());
}

TEST_F(held_directory, a_link_planted_by_another_user_is_not_held) {
  const passwd* pw = getpwnam("nobody");
  if (geteuid() != 0 || pw == nullptr || pw->pw_uid == 0) GTEST_SKIP() << "needs root and nobody";
  // nobody's link to root's directory: refused; to its own: held.
  fs::create_directory_symlink(path("other"), path("bbs/Planted"));
  // lchown changes the owner of the link itself; chown would follow it and give away the target.
  ASSERT_EQ(lchown(path("bbs/Planted").c_str(), pw->pw_uid, pw->pw_gid), 0);
  os2::held_directory planted;
  EXPECT_FALSE(planted.hold("D:\\bbs\\Planted\\Area"));
  EXPECT_EQ(os2::last_file_error(), ERROR_ACCESS_DENIED);
  // Only the link's direct target changes hands; Area below it stays root's and can still be held.
  // What counts is thus the owner of the directory the link points to. The same object is used
  // again after its refusal.
  ASSERT_EQ(chown(path("other").c_str(), pw->pw_uid, pw->pw_gid), 0);
  EXPECT_TRUE(planted.hold("D:\\bbs\\Planted\\Area"));
}

TEST_F(held_directory, the_listing_kept_for_lookups_goes_with_the_hold) {
  os2::held_directory area("D:\\bbs\\Area");
  ASSERT_TRUE(area.held());
  // Made behind the layer's back after a lookup listed the directory: a
  // case-insensitive lookup still finds it.
  EXPECT_EQ(os2::query_file_info("D:\\bbs\\Area\\UPLOAD.ZIP").size, 5u);
  // Written without the os2 layer, so a listing kept from the lookup above cannot contain it; a
  // miss there must not be taken as final.
  write_raw(path("bbs/Area/Later.txt"), "abc");
  EXPECT_EQ(os2::query_file_info("D:\\bbs\\Area\\Later.txt").size, 3u);
  area.let_go();
  fs::remove(path("bbs/Area/upload.zip"));
  write_raw(path("bbs/Area/UPLOAD.zip"), "1");
  // The name asked for matches neither the old nor the new spelling exactly, so it has to be found
  // in a listing. One kept from the time of the hold would still give upload.zip.
  EXPECT_EQ(os2::to_linux("D:\\bbs\\Area\\upload.ZIP"), path("bbs/Area/UPLOAD.zip"));
}

}  // namespace
