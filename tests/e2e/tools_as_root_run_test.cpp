// Runs of the real engine as root over a tree the BBS's user owns, where
// that user changes names while the engine's tools run: the list packer,
// the virus scanner, the integrity test and the unpackers. The user's steps
// are made by fake tool commands that do them as the BBS's user
// (setpriv) the moment the engine starts them, so each swap lands at the
// same point of every run. What a tool run as root gets to see must be what
// the engine placed for it, never what the user put in its place.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bbs_tree.h"
#include "tree_owners.h"

namespace fs = std::filesystem;

namespace {

const std::string secret = "root's own secret";

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The tree as a BBS's: everything its user's, but the tree's top, the work
// directory and TMP, which the engine must hold alone.
class ToolsAsRootRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string why = zt::find_tree_owners(who_);
    if (!why.empty()) GTEST_SKIP() << why;
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs setpriv";
  }

  void give_tree_to_bbs_user() {
    ASSERT_TRUE(zt::give_tree_to(tree_.root(), who_.nobody, who_.nogroup));
    ASSERT_TRUE(zt::keep_engine_dirs_private(tree_.root()));
  }

  // A shell command line that runs `script` as the BBS's user.
  std::string as_bbs_user(const std::string& script) const {
    return "setpriv --reuid=" + std::to_string(who_.nobody) + " --regid=" +
           std::to_string(who_.nogroup) + " --clear-groups sh -c " + quoted(script);
  }

  // A script file of the test's own (root's, not the tree's), run by a
  // tool command as "sh FILE".
  std::string tool_script(const std::string& name, const std::string& body) {
    const std::string path = scripts_ / name;
    EXPECT_TRUE(zt::write_bytes(path, body));
    return "sh " + quoted(path);
  }

  std::string root_only_file() {
    const std::string path = scripts_ / "secret.txt";
    EXPECT_TRUE(zt::write_bytes(path, secret));
    EXPECT_EQ(chmod(path.c_str(), 0600), 0);
    return path;
  }

  zt::tree_owners who_;
  zt::bbs_tree tree_;
  zt::temp_dir scripts_;
};

std::string unzip_print(const std::string& archive) {
  const std::string out = archive + ".printed";
  std::system(("unzip -p " + quoted(archive) + " > " + quoted(out) + " 2>/dev/null").c_str());
  return zt::read_bytes(out);
}

// The packer is started as soon as a list is written; the user then puts a
// link of its own to root's file where the packer is told the list is.
TEST_F(ToolsAsRootRun, ThePackerPacksTheEnginesListNotALinkPutInItsPlace) {
  const std::string up = tree_.add_area("Uploads", 1, "UP");
  tree_.add_file(up, "a.txt", "12");
  const std::string file = root_only_file();
  tree_.settings.text(
      "LISTPACKER",
      tool_script("pack.sh", as_bbs_user("ln -s \"$0\" \"$1.swap\" && mv -f \"$1.swap\" \"$1\"") +
                                 " " + quoted(file) + " \"$2\" 2>/dev/null\n"
                                 "exec zip -j -q \"$@\"\n"));
  ASSERT_TRUE(tree_.write());
  give_tree_to_bbs_user();

  const zt::run_output r = tree_.run_zarno({"-f", "-n", "7"});
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  for (const char* archive : {"lists/FULL.ZIP", "lists/NEW.ZIP"}) {
    SCOPED_TRACE(archive);
    const std::string packed = unzip_print(tree_ / archive);
    EXPECT_EQ(packed.find(secret), std::string::npos);
    EXPECT_NE(packed.find("Test Box"), std::string::npos) << packed;
  }
}

// When the scanner starts, the user puts a FIFO in the place of the upload
// being checked and of one still to come. A tool that opens one of them
// waits for a writer for ever, and the run with it (this suite runs under a
// ctest TIMEOUT, so such a hang fails it).
TEST_F(ToolsAsRootRun, AFifoPutInAnUploadsPlaceIsNeverOpened) {
  const std::string up = tree_.add_area("Uploads", 1, "UP");
  const std::string made = scripts_ / "made";
  ASSERT_TRUE(zt::make_dirs(made));
  ASSERT_TRUE(zt::write_bytes(made + "/FILE_ID.DIZ", "Hangs a tool\r\n"));
  for (const char* name : {"HANG.ZIP", "LATE.ZIP"}) {
    ASSERT_EQ(std::system(("cd " + quoted(made) + " && zip -q " + quoted(up + "/" + name) +
                           " FILE_ID.DIZ").c_str()),
              0);
  }
  for (const char* key : {"VIRCHK", "ARCTEST", "ADOPTID"}) tree_.settings.number(key, 1);
  const std::string once = scripts_ / "swapped";
  std::string swap;
  for (const char* name : {"HANG.ZIP", "LATE.ZIP"}) {
    const std::string path = up + "/" + name;
    swap += as_bbs_user("mkfifo " + quoted(path + ".new") + " && mv -f " + quoted(path + ".new") +
                        " " + quoted(path)) +
            "\n";
  }
  tree_.settings.text("VIRSCAN",
                      tool_script("scan.sh", "[ -e " + quoted(once) + " ] && exit 0\ntouch " +
                                                 quoted(once) + "\n" + swap + "exit 0\n"));
  ASSERT_TRUE(tree_.write());
  give_tree_to_bbs_user();

  const zt::run_output r = tree_.run_zarno({});
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  for (const char* name : {"HANG.ZIP", "LATE.ZIP"}) EXPECT_TRUE(fs::is_fifo(up + "/" + name)) << name;
  // The upload that was no regular file when its turn came is passed over
  // with a reason and stays for the next run.
  const std::string listed = zt::read_bytes(up + "/files.bbs");
  EXPECT_EQ(listed.find("LATE.ZIP"), std::string::npos) << listed;
  EXPECT_NE((r.out + r.err).find("'LATE.ZIP' in D:\\FILES\\UP\\ is not adopted: it could not be checked "
                                 "for viruses (it is no regular file now)"),
            std::string::npos)
      << r.out << r.err;

  const zt::run_output next = tree_.run_zarno({});
  EXPECT_EQ(next.exit_code, 0) << next.out << next.err;
}

// The work directory below a directory of the BBS's user: that user can put
// a directory of its own in its place once a check has started, and a link
// into it through which the next unpacker, run as root, writes.
TEST_F(ToolsAsRootRun, AWorkDirectoryBelowADirectoryOfTheBbsUserIsRefused) {
  const std::string up = tree_.add_area("Uploads", 1, "UP");
  const std::string made = scripts_ / "made";
  ASSERT_TRUE(zt::make_dirs(made + "/d"));
  ASSERT_TRUE(zt::write_bytes(made + "/d/PWNED", "written by root"));
  ASSERT_TRUE(zt::write_bytes(made + "/a.txt", "plain"));
  ASSERT_EQ(std::system(("cd " + quoted(made) + " && zip -q " + quoted(up + "/A.ZIP") +
                         " a.txt && zip -q -r " + quoted(up + "/B.ZIP") + " d").c_str()),
            0);
  const std::string rootdir = scripts_ / "rootdir";
  ASSERT_TRUE(zt::make_dirs(rootdir));
  const std::string shared = tree_ / "srv";
  ASSERT_TRUE(zt::make_dirs(shared + "/work"));
  ASSERT_TRUE(zt::make_dirs(shared + "/mine"));
  tree_.settings.number("VIRCHK", 1);
  tree_.settings.text("TMPDIR", "D:\\srv\\work");
  const std::string once = scripts_ / "swapped";
  tree_.settings.text(
      "VIRSCAN",
      tool_script("scan.sh", "[ -e " + quoted(once) + " ] && exit 0\n" +
                                 as_bbs_user("mv " + quoted(shared + "/work") + " " +
                                             quoted(shared + "/old") + " && mv " +
                                             quoted(shared + "/mine") + " " +
                                             quoted(shared + "/work")) +
                                 "\ntouch " + quoted(once) + "\nexit 0\n"));
  tree_.settings.text(
      "UNZIP", tool_script("unzip.sh", "[ -e " + quoted(once) + " ] && " +
                                           as_bbs_user("ln -s " + quoted(rootdir) + " d") +
                                           "\nexec unzip -o -qq -C \"$@\"\n"));
  ASSERT_TRUE(tree_.write());
  give_tree_to_bbs_user();
  ASSERT_EQ(chown((shared + "/work").c_str(), 0, 0), 0);
  ASSERT_EQ(chmod((shared + "/work").c_str(), 0700), 0);

  const zt::run_output r = tree_.run_zarno({});
  EXPECT_EQ(r.exit_code, 5) << r.out << r.err;
  EXPECT_EQ(r.err, "Zarno: Fatal Error:\nDirectory 'D:\\srv\\work' (TMPDIR) lies in 'D:\\srv', which "
                   "other users may write !!\nThey could put a directory of their own in its place: "
                   "change config !!\n");
  EXPECT_FALSE(zt::file_exists(rootdir + "/PWNED"));
  EXPECT_FALSE(zt::file_exists(up + "/files.bbs"));
}

// TMP, which holds the run lock and the record of temporaries, is refused
// below the BBS user's directory as well.
TEST_F(ToolsAsRootRun, ATmpBelowADirectoryOfTheBbsUserIsRefused) {
  const std::string up = tree_.add_area("Uploads", 1, "UP");
  tree_.add_file(up, "a.txt", "12");
  ASSERT_TRUE(tree_.write());
  give_tree_to_bbs_user();
  const std::string tmp = tree_ / "files/tmp";
  ASSERT_TRUE(zt::make_dirs(tmp));
  ASSERT_EQ(chmod(tmp.c_str(), 0700), 0);
  zt::run_setup setup = tree_.setup();
  setup.env["TMP"] = tmp;

  const zt::run_output r = tree_.run_zarno({}, setup);
  EXPECT_EQ(r.exit_code, 5) << r.out << r.err;
  EXPECT_EQ(r.err, "Zarno: Fatal Error:\nDirectory '" + tmp + "' (TMP) lies in '" + tree_ / "files" +
                       "', which other users may write !!\nThey could put a directory of their own "
                       "in its place: change config !!\n");
  EXPECT_FALSE(zt::file_exists(up + "/files.bbs"));
}

}  // namespace
