// Runs of the real engine that put its work directory to the test: the
// purge after a virus check keeps the directory the sysop made, and an
// archive that cannot be unpacked and scanned whole (a work directory the
// run cannot write into, an unpacker that fails, an archive that unpacks to
// more than the work file system can take) is not checked: it stays where
// it is, unadopted, with the reason in the run log and on the console, and
// the next run checks it again.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bbs_tree.h"

namespace fs = std::filesystem;

namespace {

constexpr long long fake_now = 1700000000;

struct stat stat_of(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st;
}

bool is_root() { return geteuid() == 0; }

class WorkDirRun : public testing::Test {
 protected:
  void SetUp() override {
    up = tree.add_area("Uploads", 1, "UP");
    work = tree / "work";
    tree.settings.number("VIRCHK", 1);
    // Exit status 1 when anything in the directory holds the marker.
    scanner = script("scan.sh", "grep -rq INFECTED-MARK \"$1\" && exit 1\nexit 0\n");
    tree.settings.text("VIRSCAN", scanner);
  }
  void TearDown() override {
    if (immutable) std::system(("chattr -i '" + work + "' 2>/dev/null").c_str());
  }

  zt::run_setup setup() const {
    zt::run_setup s = tree.setup();
    s.env["ZARNO_FAKE_TIME"] = std::to_string(fake_now);
    return s;
  }
  zt::run_output run() {
    EXPECT_TRUE(tree.write());
    zt::run_output r = tree.run_zarno({}, setup());
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    return r;
  }
  // An executable script in the tree; returns its Linux path.
  std::string script(const std::string& name, const std::string& body) {
    const std::string path = tree / name;
    EXPECT_TRUE(zt::write_bytes(path, "#!/bin/sh\n" + body));
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    return path;
  }
  // Packs the files of `members` (name, bytes) in this order with the real
  // zip tool into the area as `name`.
  void add_zip(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members) {
    const std::string source = tree / ("src-" + name);
    std::string names;
    for (const auto& [member, bytes] : members) {
      ASSERT_TRUE(zt::write_bytes(source + "/" + member, bytes));
      names += " '" + member + "'";
    }
    ASSERT_EQ(std::system(("cd '" + source + "' && zip -q ../packed.zip" + names).c_str()), 0);
    fs::rename(tree / "packed.zip", up + "/" + name);
    zt::set_mtime(up + "/" + name, fake_now - 60);
    fs::remove_all(source);
  }
  std::string run_log() const { return zt::read_bytes(tree / "virus.log"); }
  bool work_dir_empty() const { return fs::is_empty(work); }

  zt::bbs_tree tree;
  std::string up, work, scanner;
  bool immutable = false;
};

// The run log's line of an archive that could not be checked, up to the
// reason.
std::string not_checked(const std::string& name) {
  return "\r\nArchive " + name + " in D:\\FILES\\UP\\ not checked: ";
}

TEST_F(WorkDirRun, PurgeKeepsTheWorkDirectoryItself) {
  const struct {
    const char* what;
    mode_t mode;
  } cases[] = {
      {"private to the sysop", 0700},
      {"set-group-id, the sysop's", 02750},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(up);
    fs::create_directories(up);
    add_zip("clean.zip", {{"readme.txt", "harmless"}});
    ASSERT_EQ(chmod(work.c_str(), c.mode), 0);
    const struct stat before = stat_of(work);
    run();
    const struct stat after = stat_of(work);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    EXPECT_TRUE(work_dir_empty());
    EXPECT_EQ(run_log().find("Archive "), std::string::npos) << run_log();
  }
}

TEST_F(WorkDirRun, ArchivesThatCannotBeCheckedAreKeptForTheNextRun) {
  enum class fault { unwritable_work_dir, unpacker_fails, scanner_missing };
  const struct {
    const char* what;
    fault how;
    const char* reason;
  } cases[] = {
      {"work directory the run cannot write into", fault::unwritable_work_dir,
       "it cannot be copied into the work directory D:\\work"},
      {"unpacker ends with an error", fault::unpacker_fails, "the unpacker ended with status 3"},
      {"scanner missing", fault::scanner_missing, "the scanner could not be started"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(up);
    fs::create_directories(up);
    fs::remove(tree / "virus.log");
    tree.settings.text("UNZIP", "unzip -o -qq -C");
    tree.settings.text("VIRSCAN", scanner);
    tree.settings.number("VIRKILL", 1);
    add_zip("clean.zip", {{"readme.txt", "harmless"}});
    const std::string clean = zt::read_bytes(up + "/clean.zip");
    switch (c.how) {
      case fault::unwritable_work_dir:
        // Root writes anywhere; an immutable directory it cannot.
        if (is_root()) {
          immutable = std::system(("chattr +i '" + work + "' 2>/dev/null").c_str()) == 0;
          if (!immutable) {
            std::cout << "[ SKIPPED  ] " << c.what << ": cannot make a directory immutable\n";
            continue;
          }
        } else {
          fs::permissions(work, fs::perms::owner_read | fs::perms::owner_exec);
        }
        break;
      case fault::unpacker_fails:
        tree.settings.text("UNZIP", script("unpack.sh", "exit 3\n"));
        break;
      case fault::scanner_missing:
        tree.settings.text("VIRSCAN", tree / "no-scanner");
        break;
    }
    const zt::run_output first = run();
    if (immutable) {
      std::system(("chattr -i '" + work + "'").c_str());
      immutable = false;
    }
    fs::permissions(work, fs::perms::owner_all);
    EXPECT_NE(run_log().find(not_checked("CLEAN.ZIP") + c.reason + "\r\n"), std::string::npos)
        << run_log();
    EXPECT_NE(first.out.find("\n'clean.zip' in D:\\FILES\\UP\\ is not adopted: it could not be "
                             "checked for viruses (" + std::string(c.reason) + ")\n"),
              std::string::npos)
        << first.out;
    EXPECT_EQ(zt::read_bytes(up + "/clean.zip"), clean);
    EXPECT_EQ(zt::read_bytes(up + "/files.bbs").find("CLEAN.ZIP"), std::string::npos);
    EXPECT_TRUE(work_dir_empty());

    // Once the check can be made, the archive is checked and adopted.
    tree.settings.text("UNZIP", "unzip -o -qq -C");
    tree.settings.text("VIRSCAN", scanner);
    fs::remove(tree / "virus.log");
    run();
    EXPECT_EQ(run_log().find("CLEAN.ZIP"), std::string::npos) << run_log();
    EXPECT_EQ(zt::read_bytes(up + "/clean.zip"), clean);
    EXPECT_NE(zt::read_bytes(up + "/files.bbs").find("CLEAN.ZIP"), std::string::npos);
  }
}

// An upload the scan cannot unpack because it is no archive at all goes on
// to the integrity test, which sends it to BAD_DEST: a check that can never
// complete must not keep it waiting in the area run after run. Named as not
// checked first, it is then named again with where it went.
TEST_F(WorkDirRun, ABrokenArchiveTheScanCannotUnpackGoesToBadDest) {
  tree.settings.number("ARCTEST", 1);
  tree.settings.text("ZIPTST", "unzip -tqq");
  tree.settings.text("UNZIP", "unzip -o -qq -C");
  const std::string broken = "PK\x03\x04 no archive behind this header";
  ASSERT_TRUE(zt::write_bytes(up + "/broken.zip", broken));
  add_zip("clean.zip", {{"readme.txt", "harmless"}});
  const zt::run_output r = run();
  EXPECT_FALSE(fs::exists(up + "/broken.zip")) << r.out;
  EXPECT_EQ(zt::read_bytes(tree / "bad/BROKEN.ZIP"), broken) << r.out;
  EXPECT_NE(r.out.find("'broken.zip' in D:\\FILES\\UP\\ failed its archive test: moved to "
                       "D:\\bad\n"),
            std::string::npos)
      << r.out;
  const std::string log = run_log();
  const std::size_t unchecked_at = log.find(not_checked("BROKEN.ZIP"));
  EXPECT_NE(unchecked_at, std::string::npos) << log;
  EXPECT_NE(log.find("\r\nArchive BROKEN.ZIP in D:\\FILES\\UP\\ failed its test: moved to D:\\bad\r\n",
                     unchecked_at),
            std::string::npos)
      << log;
  const std::string list = zt::read_bytes(up + "/files.bbs");
  EXPECT_EQ(list.find("BROKEN.ZIP"), std::string::npos) << list;
  EXPECT_NE(list.find("CLEAN.ZIP"), std::string::npos) << list;
}

// Archives that unpack to more than their share of a small work file
// system (a tmpfs of its own, mounted in a mount namespace of the run's)
// are finds, the unpacker stopped where it does not stop itself; the next
// archive is checked as usual.
TEST_F(WorkDirRun, ArchivesThatUnpackTooMuchAreFinds) {
  if (!is_root()) GTEST_SKIP() << "mounting a small work file system needs root";
  if (std::system("/usr/bin/unshare -m true 2>/dev/null") != 0) {
    GTEST_SKIP() << "no mount namespace can be made here";
  }
  // 64 MiB of padding on a work file system of 16 MiB; behind it a payload
  // too big for what the padding leaves, its marker at the end. Unzip ends
  // on its own when it meets the bound.
  add_zip("bomb.zip", {{"a_padding.bin", std::string(64 << 20, '\0')},
                       {"z_payload.bin", std::string(20 << 20, '\0') + "xx INFECTED-MARK xx"}});
  add_zip("later.zip", {{"readme.txt", "harmless"}});
  // Unpackers that do not stop by themselves: one file without end, and
  // files that each fit but together pass the bound and then wait.
  tree.settings.text("UNARJ", script("one_file.sh", "head -c 100000000 /dev/zero > big\n"));
  tree.settings.text("UNLHA", script("many_files.sh",
                                     "for i in 1 2 3; do head -c 3000000 /dev/zero > f$i; done\n"
                                     "sleep 600\n"));
  ASSERT_TRUE(tree.add_file(up, "one.arj", "not read", fake_now - 60));
  ASSERT_TRUE(tree.add_file(up, "many.lzh", "not read", fake_now - 60));
  ASSERT_TRUE(tree.write());
  const std::string listing = tree / "work-listing.txt";
  const zt::run_output r = zt::run_program(
      {"/usr/bin/unshare", "-m", "/bin/sh", "-c",
       "mount -t tmpfs -o size=16m,mode=0755 tmpfs \"$1\" || exit 99\n"
       "\"$0\"; rc=$?\nls -A \"$1\" > \"$2\"\nexit $rc",
       tree.zarno_path(), work, listing},
      setup());
  if (r.exit_code == 99) GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  const std::string log = run_log();
  EXPECT_NE(log.find(not_checked("BOMB.ZIP") + "the unpacker "), std::string::npos) << log;
  for (const char* name : {"ONE.ARJ", "MANY.LZH"}) {
    EXPECT_NE(log.find(not_checked(name) + "the unpacker was stopped after writing more than "),
              std::string::npos)
        << name << "\n" << log;
  }
  EXPECT_EQ(log.find("LATER.ZIP"), std::string::npos) << log;
  EXPECT_EQ(zt::read_bytes(listing), "");
  EXPECT_TRUE(zt::file_exists(up + "/bomb.zip"));
}

// TMPDIRs whose purge would take the BBS or other users' files are refused
// before anything is deleted, however the path reaches them.
TEST_F(WorkDirRun, WorkDirectoriesThatHoldTheBbsAreRefused) {
  const std::string tail = "Its contents are deleted after each check: change config !!\n";
  const auto holds = [&](const std::string& tmpdir, const std::string& held) {
    return "Zarno: Fatal Error:\nDirectory '" + tmpdir + "' (TMPDIR) is or holds '" + held +
           "' of the BBS !!\n" + tail;
  };
  const auto others = [&](const std::string& tmpdir) {
    return "Zarno: Fatal Error:\nDirectory '" + tmpdir + "' (TMPDIR) may be written by other users !!\n" +
           tail;
  };
  struct row {
    const char* what;
    std::string tmpdir;
    std::string error;  // standard error, exactly; "" for a run that is fine
  };
  std::vector<row> cases = {
      {"system directory", "D:\\bbs", holds("D:\\bbs", "D:\\bbs")},
      {"above the areas", "D:\\files\\", holds("D:\\files\\", "D:\\FILES\\UP")},
      {"through ..", "D:\\work\\..\\bbs", holds("D:\\work\\..\\bbs", "D:\\bbs")},
      {"through a link", "D:\\bbs_link", holds("D:\\bbs_link", "D:\\bbs")},
      {"installation directory", "D:/zarno", holds("D:\\zarno", "D:\\zarno")},
      {"list directory", "D:\\lists", holds("D:\\lists", "D:\\lists")},
      {"backup directory", "D:\\lists\\back", holds("D:\\lists\\back", "D:\\lists\\back")},
      {"shared sticky directory", "D:\\shared",
       "Zarno: Fatal Error:\nDirectory 'D:\\shared' (TMPDIR) is shared by all users !!\n" + tail},
      {"root by backslash", "\\", "Zarno: Fatal Error:\nDirectory '\\' (TMPDIR) is a root directory !!\n" + tail},
      {"root by slash", "/", "Zarno: Fatal Error:\nDirectory '\\' (TMPDIR) is a root directory !!\n" + tail},
      {"below the system directory", "D:\\bbs\\work", ""},
  };
  fs::create_directory_symlink(tree / "bbs", tree / "bbs_link");
  fs::create_directories(tree / "bbs/work");
  fs::create_directories(tree / "shared");
  fs::permissions(tree / "shared", fs::perms::all | fs::perms::sticky_bit);
  // Directories the BBS's user (nobody, in nogroup with other users) may
  // write, for a run as root.
  for (const char* dir : {"bbs_users", "bbs_owned", "bbs_group"}) fs::create_directories(tree / dir);
  const passwd* bbs_user = getpwnam("nobody");
  const group* bbs_group = getgrnam("nogroup");
  if (is_root() && bbs_user != nullptr && bbs_group != nullptr) {
    const struct {
      const char* what;
      const char* dir;
      uid_t uid;
      gid_t gid;
      mode_t mode;
    } others_dirs[] = {
        {"set-group-id, group-writable, the BBS's", "bbs_users", bbs_user->pw_uid, bbs_group->gr_gid, 02770},
        {"the BBS user's, writable by that user only", "bbs_owned", bbs_user->pw_uid, 0, 0755},
        {"root's, writable by the BBS's group", "bbs_group", 0, bbs_group->gr_gid, 0770},
    };
    for (const auto& d : others_dirs) {
      ASSERT_EQ(chown((tree / d.dir).c_str(), d.uid, d.gid), 0);
      ASSERT_EQ(chmod((tree / d.dir).c_str(), d.mode), 0);
      const std::string tmpdir = std::string("D:\\") + d.dir;
      cases.push_back({d.what, tmpdir, others(tmpdir)});
    }
  } else {
    std::cout << "[ SKIPPED  ] work directories of other users: needs root and nobody:nogroup\n";
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(up);
    fs::create_directories(up);
    add_zip("clean.zip", {{"readme.txt", "harmless"}});
    ASSERT_TRUE(zt::write_bytes(tree / "lists/back/FULL.ZIP", "previous list archive"));
    ASSERT_TRUE(zt::write_bytes(tree / "shared/.X0-lock", "another user's"));
    for (const char* dir : {"bbs_users", "bbs_owned", "bbs_group"}) {
      ASSERT_TRUE(zt::write_bytes(tree / (std::string(dir) + "/kept"), "the BBS's"));
    }
    tree.settings.text("TMPDIR", c.tmpdir);
    ASSERT_TRUE(tree.write());
    const zt::run_output r = tree.run_zarno({}, setup());
    EXPECT_EQ(r.exit_code, c.error.empty() ? 0 : 5) << r.out << r.err;
    EXPECT_EQ(r.err, c.error);
    for (const char* kept : {"bbs/SYSFILE.DAT", "zarno/ZARNO.INI", "files/UP/clean.zip",
                             "lists/back/FULL.ZIP", "shared/.X0-lock", "bbs_users/kept",
                             "bbs_owned/kept", "bbs_group/kept"}) {
      EXPECT_TRUE(zt::file_exists(tree / kept)) << kept;
    }
  }
}

// Settings that would have the run delete or write over files of the BBS
// are refused with the reason before anything is deleted or written (the
// run log gets its start line only).
TEST_F(WorkDirRun, SettingsThatWouldDeleteBbsFilesAreRefused) {
  const std::string tail = "Its contents are deleted after each check: change config !!\n";
  const auto holds = [&](const std::string& tmpdir, const std::string& held) {
    return "Zarno: Fatal Error:\nDirectory '" + tmpdir + "' (TMPDIR) is or holds '" + held +
           "' of the BBS !!\n" + tail;
  };
  const auto bad_area = [](const std::string& bad, const std::string& area) {
    return "Zarno: Fatal Error:\nDirectory '" + bad + "' (BADDIR) is '" + area +
           "' of the BBS !!\nBroken archives are moved out of their area into it: change config !!\n";
  };
  const auto same = [](const std::string& file, const std::string& key, const std::string& other) {
    return "Zarno: Fatal Error:\nFile '" + file + "' (" + key + ") is also '" + other +
           "' !!\nOne would be written over or deleted with the other: change config !!\n";
  };
  const std::vector<std::string> extra = {"-P", "D:\\extra", "-I"};
  // How lists/LINKED.LST reaches the area's backup, made before the run.
  enum class linked { no, symbolic, hard };
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> texts;  // settings
    std::vector<std::string> args;
    std::string error;
    linked backup_link = linked::no;
  } cases[] = {
      {"TMPDIR is BAD_DEST", {{"TMPDIR", "D:\\bad"}}, {}, holds("D:\\bad", "D:\\bad")},
      {"TMPDIR is VIRLOG's directory", {{"TMPDIR", "D:\\logs"}}, {}, holds("D:\\logs", "D:\\logs")},
      {"TMPDIR is TMP", {{"TMPDIR", "D:\\tmp"}}, {}, holds("D:\\tmp", "D:\\tmp")},
      {"TMPDIR is a -P directory", {{"TMPDIR", "D:\\extra"}}, extra, holds("D:\\extra", "D:\\extra")},
      {"TMPDIR writable by all, not sticky", {{"TMPDIR", "D:\\open"}}, {},
       "Zarno: Fatal Error:\nDirectory 'D:\\open' (TMPDIR) is shared by all users !!\n" + tail},
      {"BAD_DEST is an area", {{"BAD_DEST", "D:\\files\\UP"}}, {},
       bad_area("D:\\files\\UP", "D:\\FILES\\UP")},
      {"BAD_DEST is a -P directory", {{"BAD_DEST", "D:\\extra"}}, extra,
       bad_area("D:\\extra", "D:\\extra")},
      {"FULLLIST is an area's files.bbs", {{"FULLLIST", "D:\\files\\UP\\files.bbs"}}, {"-f"},
       same("D:\\files\\UP\\files.bbs", "FULLLIST", "D:\\FILES\\UP\\files.bbs")},
      {"NEWLIST is the backup of a -P directory's files.bbs", {{"NEWLIST", "D:\\extra\\files.bak"}},
       {"-n", "7", "-P", "D:\\extra", "-I"},
       same("D:\\extra\\files.bak", "NEWLIST", "D:\\extra\\files.bak")},
      {"SPECLIST is the run log", {{"SPECLIST", "D:\\logs\\VIRUS.LOG"}}, {"-S"},
       same("D:\\logs\\VIRUS.LOG", "SPECLIST", "D:\\logs\\virus.log")},
      {"board list is SYSFILE.DAT", {{"BOARDLIST", "D:\\bbs\\sysfile.dat"}}, {"-l"},
       same("D:\\bbs\\sysfile.dat", "BOARDLIST", "D:\\bbs\\SYSFILE.DAT")},
      {"statistic is the full list", {{"TOPDOWN", "D:\\lists\\FULL.LST"}}, {"-f", "-t"},
       same("D:\\lists\\FULL.LST", "FULLLIST", "D:\\lists\\FULL.LST")},
      {"-L log is the run log", {{"VIRLOG", "D:\\logfile.znd"}}, {"-L"},
       same("D:\\logfile.znd", "-L", "D:\\logfile.znd")},
      {"-A list is an area's files.bbs", {}, {"-AD:\\files\\UP\\files.bbs"},
       same("D:\\files\\UP\\files.bbs", "-A", "D:\\FILES\\UP\\files.bbs")},
      {"-A list is ZARNO.INI", {}, {"-AD:\\zarno\\zarno.ini"},
       same("D:\\zarno\\zarno.ini", "-A", "D:\\zarno\\ZARNO.INI")},
      {"-A list, named from the current directory, is the -L log", {}, {"-Alogfile.znd", "-L"},
       same("logfile.znd", "-A", "D:\\logfile.znd")},
      {"special list archive is the new list's backup",
       {{"SPECPACKED", "D:\\lists\\back"}, {"SPECZIP", "NEW.ZIP"}}, {"-n", "7", "-S"},
       same("D:\\lists\\back\\NEW.ZIP", "NEWBACK", "D:\\lists\\back\\NEW.ZIP")},
      {"two lists' backups are one file", {{"NEWPACKED", "D:\\lists\\new"}, {"NEWZIP", "FULL.ZIP"}},
       {"-f", "-n", "7"},
       same("D:\\lists\\back\\FULL.ZIP", "FULLBACK", "D:\\lists\\back\\FULL.ZIP")},
      {"a list's backup is its own archive", {{"FULLBACK", "D:\\lists"}}, {"-f"},
       same("D:\\lists\\FULL.ZIP", "FULLPACKED", "D:\\lists\\FULL.ZIP")},
      {"NEWLIST is an area's backup not made yet", {{"NEWLIST", "D:\\files\\UP\\FILES.BAK"}},
       {"-n", "7"}, same("D:\\files\\UP\\FILES.BAK", "NEWLIST", "D:\\FILES\\UP\\files.bak")},
      {"NEWLIST is a link to an area's backup", {{"NEWLIST", "D:\\lists\\LINKED.LST"}}, {"-n", "7"},
       same("D:\\lists\\LINKED.LST", "NEWLIST", "D:\\FILES\\UP\\files.bak"), linked::symbolic},
      {"NEWLIST is another name of an area's backup", {{"NEWLIST", "D:\\lists\\LINKED.LST"}},
       {"-n", "7"}, same("D:\\lists\\LINKED.LST", "NEWLIST", "D:\\FILES\\UP\\files.bak"),
       linked::hard},
  };
  const std::string files_bbs = "CLEAN.ZIP [012] Kept with its counter\r\n";
  const std::string extra_files_bbs = "OTHER.ZIP [003] In a directory given with -P\r\n";
  const std::string virus_log = "an earlier run's finds\r\n";
  const std::string file_log = "an earlier -L log\r\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(up);
    fs::create_directories(up);
    fs::remove_all(tree / "extra");
    add_zip("clean.zip", {{"readme.txt", "harmless"}});
    ASSERT_TRUE(zt::write_bytes(up + "/files.bbs", files_bbs));
    fs::remove(tree / "lists/LINKED.LST");
    if (c.backup_link != linked::no) {
      ASSERT_TRUE(zt::write_bytes(up + "/files.bak", "an earlier backup"));
      fs::create_directories(tree / "lists");
      if (c.backup_link == linked::symbolic) {
        fs::create_symlink(up + "/files.bak", tree / "lists/LINKED.LST");
      } else {
        fs::create_hard_link(up + "/files.bak", tree / "lists/LINKED.LST");
      }
    }
    ASSERT_TRUE(zt::write_bytes(tree / "extra/other.zip", "an upload"));
    ASSERT_TRUE(zt::write_bytes(tree / "extra/files.bbs", extra_files_bbs));
    ASSERT_TRUE(zt::write_bytes(tree / "extra/FILES.BAK", extra_files_bbs));
    ASSERT_TRUE(zt::write_bytes(tree / "bad/KEPT.ZIP", "a broken archive kept"));
    ASSERT_TRUE(zt::write_bytes(tree / "logs/virus.log", virus_log));
    ASSERT_TRUE(zt::write_bytes(tree / "logfile.znd", file_log));
    ASSERT_TRUE(zt::write_bytes(tree / "tmp/keep.me", "beside the lock"));
    fs::create_directories(tree / "open");
    fs::permissions(tree / "open", fs::perms::all);
    ASSERT_TRUE(zt::write_bytes(tree / "open/another.users", "not the run's"));
    tree.settings = zt::complete_settings("D:");
    tree.settings.number("VIRCHK", 1);
    tree.settings.number("VIRKILL", 1);
    tree.settings.number("ARCTEST", 1);
    tree.settings.text("VIRSCAN", scanner);
    tree.settings.text("VIRLOG", "D:\\logs\\virus.log");
    for (const auto& [key, value] : c.texts) tree.settings.text(key, value);
    ASSERT_TRUE(tree.write());
    const std::string sysfile = zt::read_bytes(tree / "bbs/SYSFILE.DAT");
    const std::string profile = zt::read_bytes(tree.ini_path());
    const zt::run_output r = tree.run_zarno(c.args, setup());
    EXPECT_EQ(r.exit_code, 5) << r.out << r.err;
    EXPECT_EQ(r.err, c.error);
    EXPECT_EQ(zt::read_bytes(up + "/files.bbs"), files_bbs);
    EXPECT_TRUE(zt::file_exists(up + "/clean.zip"));
    if (c.backup_link == linked::no) {
      EXPECT_FALSE(zt::file_exists(up + "/files.bak"));
    } else {
      EXPECT_EQ(zt::read_bytes(up + "/files.bak"), "an earlier backup");
    }
    EXPECT_EQ(zt::read_bytes(tree / "extra/files.bbs"), extra_files_bbs);
    EXPECT_EQ(zt::read_bytes(tree / "extra/FILES.BAK"), extra_files_bbs);
    EXPECT_TRUE(zt::file_exists(tree / "extra/other.zip"));
    EXPECT_TRUE(zt::file_exists(tree / "bad/KEPT.ZIP"));
    EXPECT_EQ(zt::read_bytes(tree / "logs/virus.log").substr(0, virus_log.size()), virus_log);
    EXPECT_EQ(zt::read_bytes(tree / "logfile.znd").substr(0, file_log.size()), file_log);
    EXPECT_TRUE(zt::file_exists(tree / "tmp/keep.me"));
    EXPECT_TRUE(zt::file_exists(tree / "open/another.users"));
    EXPECT_EQ(zt::read_bytes(tree / "bbs/SYSFILE.DAT"), sysfile);
    EXPECT_EQ(zt::read_bytes(tree.ini_path()), profile);
    for (const char* list : {"FULL.LST", "NEW.LST", "SPEC.LST", "TOP.LST", "BOARDS.LST", "FULL.ZIP"}) {
      EXPECT_FALSE(zt::file_exists(tree / ("lists/" + std::string(list)))) << list;
    }
  }
}

// Where files.bak and FILES.BAK both stand beside files.bbs, the run
// writes its backup to files.bak: a list named so is refused, and one
// named FILES.BAK is not the backup.
TEST_F(WorkDirRun, TheBackupCheckedIsTheOneTheRunWrites) {
  const std::string files_bbs = "CLEAN.ZIP [012] Kept with its counter\r\n";
  add_zip("clean.zip", {{"readme.txt", "harmless"}});
  ASSERT_TRUE(zt::write_bytes(up + "/files.bbs", files_bbs));
  for (const char* spelling : {"files.bak", "FILES.BAK"}) {
    SCOPED_TRACE(spelling);
    for (const char* backup : {"files.bak", "FILES.BAK"}) {
      ASSERT_TRUE(zt::write_bytes(up + "/" + backup, "an earlier backup"));
    }
    tree.settings.text("NEWLIST", std::string("D:\\FILES\\UP\\") + spelling);
    ASSERT_TRUE(tree.write());
    const zt::run_output r = tree.run_zarno({"-n", "7"}, setup());
    if (std::string(spelling) == "files.bak") {
      EXPECT_EQ(r.exit_code, 5) << r.out << r.err;
      EXPECT_NE(r.err.find("(NEWLIST) is also 'D:\\FILES\\UP\\files.bak'"), std::string::npos)
          << r.err;
      EXPECT_EQ(zt::read_bytes(up + "/files.bak"), "an earlier backup");
    } else {
      EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
      EXPECT_EQ(zt::read_bytes(up + "/files.bak"), files_bbs);
    }
  }
}

// TMP is a path of the Linux process: moving drive C: elsewhere moves
// neither the run lock nor what the work directory is checked against.
// Reached through a drive, it must lie on one.
TEST_F(WorkDirRun, TmpStaysALinuxPathWhenDriveCIsMoved) {
  fs::create_directories(tree / "c-drive");
  add_zip("clean.zip", {{"readme.txt", "harmless"}});
  ASSERT_TRUE(zt::write_bytes(tree / "tmp/keep.me", "beside the lock"));
  zt::run_setup s = setup();
  s.env["ZARNO_DRIVE_C"] = tree / "c-drive";
  ASSERT_TRUE(tree.write());
  const zt::run_output locked = tree.run_zarno({}, s);
  EXPECT_EQ(locked.exit_code, 0) << locked.out << locked.err;
  EXPECT_FALSE(zt::file_exists(tree / "tmp/zarno.lck"));

  tree.settings.text("TMPDIR", "D:\\tmp");
  ASSERT_TRUE(tree.write());
  const zt::run_output refused = tree.run_zarno({}, s);
  EXPECT_EQ(refused.exit_code, 5) << refused.out << refused.err;
  EXPECT_EQ(refused.err, "Zarno: Fatal Error:\nDirectory 'D:\\tmp' (TMPDIR) is or holds 'D:\\tmp' of "
                         "the BBS !!\nIts contents are deleted after each check: change config !!\n");
  EXPECT_TRUE(zt::file_exists(tree / "tmp/keep.me"));

  // A TMP that no drive holds is said to be so, not to be missing.
  const zt::temp_dir outside;
  s.env["TMP"] = outside.path();
  const zt::run_output no_drive = tree.run_zarno({}, s);
  EXPECT_EQ(no_drive.exit_code, 5);
  EXPECT_EQ(no_drive.err, "Zarno-Error: TMP (" + outside.path() +
                              ") lies on no drive: set a ZARNO_DRIVE_X to a directory that holds "
                              "it\n\n");
}

// An area mounted below the work directory (a bind mount, the same file
// system) is not the work directory's: the purge leaves it alone, and the
// archive that could not be checked in such a work directory stays.
TEST_F(WorkDirRun, AMountBelowTheWorkDirectoryIsNotPurged) {
  if (!is_root()) GTEST_SKIP() << "bind mounts need root";
  if (std::system("/usr/bin/unshare -m true 2>/dev/null") != 0) {
    GTEST_SKIP() << "no mount namespace can be made here";
  }
  const std::string games = tree.add_area("Games", 2, "GAMES");
  ASSERT_TRUE(zt::write_bytes(games + "/files.bbs", "TETRIS.ZIP [012] Falling blocks\r\n"));
  ASSERT_TRUE(tree.add_file(games, "tetris.zip", "the game", fake_now - 86400));
  add_zip("clean.zip", {{"readme.txt", "harmless"}});
  ASSERT_TRUE(tree.write());
  fs::create_directories(work + "/mnt");
  const zt::run_output r = zt::run_program(
      {"/usr/bin/unshare", "-m", "/bin/sh", "-c",
       "mount --make-rprivate / 2>/dev/null; mount --bind \"$2\" \"$1/mnt\" || exit 99\n\"$0\"",
       tree.zarno_path(), work, games},
      setup());
  if (r.exit_code == 99) GTEST_SKIP() << "no bind mount can be made here";
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(zt::read_bytes(games + "/tetris.zip"), "the game");
  EXPECT_NE(zt::read_bytes(games + "/files.bbs").find("TETRIS.ZIP [012] Falling blocks"),
            std::string::npos);
  EXPECT_TRUE(zt::file_exists(up + "/clean.zip"));
  EXPECT_NE(run_log().find(not_checked("CLEAN.ZIP") + "the work directory cannot be emptied\r\n"),
            std::string::npos)
      << run_log();
}

}  // namespace
