// Runs of the real engine as root where the users who can steer it (who may
// write SYSFILE.DAT, or a directory on the way to an area) point it at what
// they could not read or write themselves: a directory only root may enter,
// named in SYSFILE.DAT or exchanged for an area's directory while the run
// works another area, or the installation directory. The run works each
// area with those users' rights: such an area is left as it is with a
// message, nothing of root's is read, written, moved or listed, the other
// areas and the lists are worked and the run ends normally; an engine
// installed where those users may not enter still finds its own tools.
// Also: a second uploader's files.bak is never written into, and a
// files.bbs swapped for a link or a FIFO while its area is worked leaves
// only that area.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bbs_tree.h"
#include "other_user.h"
#include "tree_owners.h"

namespace fs = std::filesystem;

namespace {

using zt::dir_state;
using zt::state_of;

const std::string secret = "SECRET.ZIP";

// A directory of root's holding a broken archive of root's: by default
// only root may enter it, and it holds root's list; `readable` lets every
// user read it and its archive, and it holds no list.
void make_roots_place(const std::string& dir, bool readable = false) {
  ASSERT_TRUE(zt::make_dirs(dir));
  ASSERT_EQ(chown(dir.c_str(), 0, 0), 0);
  ASSERT_EQ(chmod(dir.c_str(), readable ? 0755 : 0700), 0);
  ASSERT_TRUE(zt::write_bytes(dir + "/" + secret, "root's own, no archive"));
  ASSERT_EQ(chmod((dir + "/" + secret).c_str(), readable ? 0644 : 0600), 0);
  if (readable) return;
  ASSERT_TRUE(zt::write_bytes(dir + "/files.bbs", "ROOT.TXT [0] Root's own list\r\n"));
  ASSERT_EQ(chmod((dir + "/files.bbs").c_str(), 0600), 0);
}

// A test command (ARCTEST) that at its `call`-th run (1: when the first
// upload is adopted, 2: when its entry is completed, the new files.bbs
// being written then) runs the shell script `act` as the BBS's user, and
// every time answers `status`.
std::string acting_tester(const zt::bbs_tree& tree, const zt::tree_owners& who, int call,
                          const std::string& act, int status) {
  const std::string acts = tree / "act.sh";
  const std::string script = tree / "tester.sh";
  const std::string count = tree / "tester_calls";
  zt::write_bytes(acts, act);
  chmod(acts.c_str(), 0755);
  zt::write_bytes(script, "#!/bin/sh\n"
                          "n=$(cat '" + count + "' 2>/dev/null || echo 0)\n"
                          "n=$((n + 1))\n"
                          "echo $n > '" + count + "'\n"
                          "if [ $n -eq " + std::to_string(call) + " ]; then\n"
                          "  setpriv --reuid=" + std::to_string(who.nobody) +
                              " --regid=" + std::to_string(who.nogroup) +
                              " --clear-groups /bin/sh '" + acts + "' || exit 9\n"
                          "  : > '" + tree / "acted" + "'\n"
                          "fi\n"
                          "exit " + std::to_string(status) + "\n");
  chmod(script.c_str(), 0755);
  return script;
}

// Runs `command` through the shell as the user `uid` with the group `gid`
// alone, as that user's own process.
zt::run_output as_user(uid_t uid, gid_t gid, const std::string& command) {
  return zt::run_program({"/usr/bin/setpriv", "--reuid=" + std::to_string(uid),
                          "--regid=" + std::to_string(gid), "--clear-groups", "/bin/sh", "-c",
                          command});
}

// A tree the BBS's user owns but for its top, TMP and the work directory:
// an area of its own with an upload, the full list written.
struct bbs_users_tree {
  zt::bbs_tree tree;
  std::string games = tree.add_area("Games", 1, "GAMES");

  explicit bbs_users_tree(std::string program_dir = zt::built_program_dir())
      : tree(std::move(program_dir)) {
    tree.settings.number("ADOPTID", 0);
    tree.add_file(games, "game.txt", "a game");
  }

  void give_to(const zt::tree_owners& who) {
    ASSERT_TRUE(tree.write());
    ASSERT_TRUE(zt::give_tree_to(tree.root(), who.nobody, who.nogroup));
    ASSERT_TRUE(zt::keep_engine_dirs_private(tree.root()));
  }

  std::string full_list() const { return zt::unzip_member(tree / "lists/FULL.ZIP", "FULL.LST"); }
};

// What every run over such a tree must show: it ended normally, worked the
// BBS's own area and wrote the list, and the next one is not refused.
void expect_run_went_on(const bbs_users_tree& t, const zt::run_output& run) {
  EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_NE(zt::read_bytes(t.games + "/files.bbs").find("GAME.TXT"), std::string::npos) << run.err;
  EXPECT_NE(t.full_list().find("GAME.TXT"), std::string::npos);
  const zt::run_output next = t.tree.run_zarno({"-f"});
  EXPECT_EQ(next.exit_code, 0) << next.out << next.err;
}

enum class place { in_tree, outside_tree, installation };

struct named_place_case {
  const char* what;
  place where;
};

const named_place_case named_place_cases[] = {
    {"in_the_tree", place::in_tree},
    {"outside_the_tree", place::outside_tree},
    {"installation_directory", place::installation},
};

class NamedPlaceRun : public testing::TestWithParam<named_place_case> {};

// SYSFILE.DAT, the BBS's user's, names as an area a directory that user
// may not read, or may read but not write; archives are tested, and the
// test finds every archive broken.
TEST_P(NamedPlaceRun, RootsPlaceIsLeftAsItIs) {
  zt::tree_owners who;
  if (const std::string why = zt::find_tree_owners(who); !why.empty()) GTEST_SKIP() << why;
  const named_place_case& c = GetParam();
  bbs_users_tree t;
  zt::temp_dir outside;
  std::string dir, dos_dir;
  switch (c.where) {
    case place::in_tree:
      dir = t.tree / "files/ROOTS";
      dos_dir = "D:\\FILES\\ROOTS\\";
      break;
    case place::outside_tree:
      dir = outside / "roots";
      dos_dir = "C:" + dir + "\\";
      std::replace(dos_dir.begin(), dos_dir.end(), '/', '\\');
      break;
    case place::installation:
      dir = t.tree / "zarno";
      dos_dir = "D:\\zarno\\";
      break;
  }
  zt::area_record roots;
  roots.name = "Root's";
  roots.number = 2;
  roots.path = dos_dir;
  t.tree.areas.push_back(roots);
  t.tree.settings.number("ARCTEST", 1);
  t.tree.settings.text("ZIPTST", "false");
  t.give_to(who);
  if (c.where == place::installation) {
    // The sysop's installation: root's, which every user may read, with
    // no files.bbs: the run would make one, and move the archive.
    ASSERT_EQ(chown(t.tree.ini_path().c_str(), 0, 0), 0);
    make_roots_place(dir, true);
  } else {
    make_roots_place(dir);
  }
  // The settings are root's: only LASTRUN changes there.
  const auto without_settings = [](dir_state state) {
    state.erase("ZARNO.INI");
    return state;
  };
  const dir_state before = without_settings(state_of(dir));

  const zt::run_output run = t.tree.run_zarno({"-f"});
  EXPECT_EQ(without_settings(state_of(dir)), before) << run.out << run.err;
  EXPECT_EQ(t.full_list().find(secret), std::string::npos);
  EXPECT_EQ(t.full_list().find("ZARNO.INI"), std::string::npos);
  EXPECT_FALSE(zt::file_exists(t.tree / ("bad/" + secret)));
  // The sysop is told which directory was left, with whose rights.
  EXPECT_NE(run.err.find(dos_dir), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("with the rights of nobody"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("area left as it is"), std::string::npos) << run.err;
  expect_run_went_on(t, run);
}

INSTANTIATE_TEST_SUITE_P(EachPlace, NamedPlaceRun, testing::ValuesIn(named_place_cases),
                         [](const testing::TestParamInfo<named_place_case>& info) {
                           return std::string(info.param.what);
                         });

// While the run works area 1, the BBS's user exchanges the directory of
// area 2, not reached yet, with a directory of root's in the same parent.
TEST(ExchangedAreaRun, RootsDirectoryReachedLaterIsLeftAsItIs) {
  zt::tree_owners who;
  if (const std::string why = zt::find_tree_owners(who); !why.empty()) GTEST_SKIP() << why;
  // The checkout may lie where the BBS's user cannot enter.
  const zt::bbs_user_programs programs({"exchange_names"});
  ASSERT_TRUE(programs.ok());
  bbs_users_tree t;
  const std::string second = t.tree.add_area("Second", 2, "SECOND");
  t.tree.add_file(second, "second.txt", "the second area's");
  const std::string roots = t.tree / "files/rootdir";
  t.tree.add_file(t.games, "upload.zip", "not really a zip");
  t.tree.settings.number("ARCTEST", 1);
  t.tree.settings.text("ZIPTST", acting_tester(t.tree, who, 1,
                                               programs.shell_command("exchange_names", false) +
                                                   " '" + second + "' '" + roots + "'\n",
                                               0));
  t.give_to(who);
  make_roots_place(roots);
  const dir_state before = state_of(roots);

  const zt::run_output run = t.tree.run_zarno({"-f"});
  ASSERT_TRUE(zt::file_exists(t.tree / "acted")) << "the exchange never happened\n" << run.out;
  // Root's directory now has the second area's name.
  EXPECT_EQ(state_of(second), before) << run.out << run.err;
  EXPECT_EQ(t.full_list().find(secret), std::string::npos);
  EXPECT_NE(run.err.find("D:\\FILES\\SECOND\\ may not be read with the rights of nobody"),
            std::string::npos)
      << run.err;
  expect_run_went_on(t, run);
}

// The engine installed where only root may enter, as under root's home:
// what it runs of its own (the tool that empties the work directory after
// each archive) is found there also while an area is worked as the BBS's
// user, so every upload of the area is tested.
TEST(PrivateInstallationRun, EveryUploadIsTested) {
  zt::tree_owners who;
  if (const std::string why = zt::find_tree_owners(who); !why.empty()) GTEST_SKIP() << why;
  const zt::temp_dir installation;  // made for root alone
  ASSERT_TRUE(
      zt::copy_programs({"zarno", "dirpurge"}, zt::built_program_dir(), installation.path()));
  bbs_users_tree t(installation.path());
  for (const char* name : {"one.zip", "two.zip"}) t.tree.add_file(t.games, name, "not really a zip");
  const std::string tested = t.tree / "tested";
  const std::string tester = t.tree / "tester.sh";
  zt::write_bytes(tester, "#!/bin/sh\necho \"$1\" >> '" + tested + "'\n");
  chmod(tester.c_str(), 0755);
  t.tree.settings.number("ARCTEST", 1);
  t.tree.settings.text("ZIPTST", tester);
  t.give_to(who);
  // No tree-delete tool on the search path to fall back on.
  zt::run_setup setup = t.tree.setup();
  setup.env["PATH"] = "/usr/bin:/bin";

  const zt::run_output run = t.tree.run_zarno({"-f"}, setup);
  const std::string list = zt::read_bytes(t.games + "/files.bbs");
  for (const std::string name : {"ONE.ZIP", "TWO.ZIP"}) {
    EXPECT_NE(zt::read_bytes(tested).find(name + "\n"), std::string::npos) << run.out << run.err;
    EXPECT_NE(list.find(name + " "), std::string::npos) << list;
  }
  expect_run_went_on(t, run);
}

struct planted_backup_case {
  const char* what;
  const char* plant;  // run as the second uploader in the upload area
};

const planted_backup_case planted_backup_cases[] = {
    {"own_file", "echo planted > files.bak"},
    {"hard_link", "ln ../../uploader/own.txt files.bak"},
    {"symbolic_link", "ln -s \"$(cd ../../uploader && pwd)/own.txt\" files.bak"},
};

class PlantedBackupRun : public testing::TestWithParam<planted_backup_case> {};

// In an upload area every user may write (mode 1777), a second uploader
// (daemon) has put files.bak there before the run: a file of its own, a
// hard link to one, a link to one. The BBS's files.bbs, which only the BBS
// may read, is backed up into a new file with files.bbs's owner and mode;
// nothing the uploader can read gets its lines.
TEST_P(PlantedBackupRun, BackupIsMadeAfresh) {
  zt::tree_owners who;
  if (const std::string why = zt::find_tree_owners(who); !why.empty()) GTEST_SKIP() << why;
  const planted_backup_case& c = GetParam();
  bbs_users_tree t;
  const std::string uploads = t.tree.add_area("Uploads", 2, "UPLOADS");
  const std::string private_list = "PRIVATE.TXT [0] Only the BBS may read this\r\n";
  t.tree.add_file(uploads, "private.txt", "1234");
  ASSERT_TRUE(zt::write_bytes(uploads + "/files.bbs", private_list));
  const std::string uploader = t.tree / "uploader";
  ASSERT_TRUE(zt::write_bytes(uploader + "/own.txt", "the uploader's own\n"));
  t.give_to(who);
  ASSERT_EQ(chmod(uploads.c_str(), 01777), 0);
  ASSERT_EQ(chmod((uploads + "/files.bbs").c_str(), 0600), 0);
  ASSERT_TRUE(zt::give_tree_to(uploader, who.daemon, who.nogroup));
  const zt::run_output planted = as_user(who.daemon, who.nogroup, "cd '" + uploads + "' && " + c.plant);
  ASSERT_EQ(planted.exit_code, 0) << planted.err;

  const zt::run_output run = t.tree.run_zarno({"-f"});
  EXPECT_EQ(zt::read_bytes(uploader + "/own.txt"), "the uploader's own\n");
  struct stat backup {};
  ASSERT_EQ(lstat((uploads + "/files.bak").c_str(), &backup), 0);
  EXPECT_TRUE(S_ISREG(backup.st_mode));
  EXPECT_EQ(backup.st_uid, who.nobody);
  EXPECT_EQ(backup.st_mode & 07777, 0600u);
  EXPECT_EQ(backup.st_nlink, 1u);
  EXPECT_EQ(zt::read_bytes(uploads + "/files.bak"), private_list);
  expect_run_went_on(t, run);
}

INSTANTIATE_TEST_SUITE_P(EachPlanting, PlantedBackupRun, testing::ValuesIn(planted_backup_cases),
                         [](const testing::TestParamInfo<planted_backup_case>& info) {
                           return std::string(info.param.what);
                         });

struct swapped_list_case {
  const char* what;
  int call;             // of the test command: 1 before the new files.bbs is made, 2 after
  const char* swap;     // run as the BBS's user in the area; $1 is root's file
};

const swapped_list_case swapped_list_cases[] = {
    {"link_before_writing", 1, "ln -sf \"$1\" files.bbs"},
    {"fifo_before_writing", 1, "rm files.bbs && mkfifo files.bbs"},
    {"link_while_writing", 2, "ln -sf \"$1\" files.bbs"},
    {"fifo_while_writing", 2, "rm files.bbs && mkfifo files.bbs"},
};

class SwappedListRun : public testing::TestWithParam<swapped_list_case> {};

// While the run works an area, between reading its files.bbs and putting
// the new one in place, the BBS's user puts a link to a file of root's or
// a FIFO in files.bbs's place. That area is left as it is, as one with
// such a files.bbs before the run; the run goes on.
TEST_P(SwappedListRun, OnlyThatAreaIsLeft) {
  zt::tree_owners who;
  if (const std::string why = zt::find_tree_owners(who); !why.empty()) GTEST_SKIP() << why;
  const swapped_list_case& c = GetParam();
  bbs_users_tree t;
  // Worked first, so that an area and the list follow it.
  const std::string swapped = t.tree.add_area("Swapped", 1, "SWAPPED");
  std::swap(t.tree.areas.front(), t.tree.areas.back());
  t.tree.areas.back().number = 2;
  t.tree.add_file(swapped, "old.txt", "12");
  t.tree.add_file(swapped, "upload.zip", "not really a zip");
  ASSERT_TRUE(zt::write_bytes(swapped + "/files.bbs", "OLD.TXT [0] Kept\r\n"));
  zt::temp_dir outside;
  const std::string roots_file = outside / "roots_file";
  ASSERT_TRUE(zt::write_bytes(roots_file, "root's secret\n"));
  chmod(roots_file.c_str(), 0600);
  t.tree.settings.number("ARCTEST", 1);
  t.tree.settings.text("ZIPTST", acting_tester(t.tree, who, c.call,
                                               "cd '" + swapped + "' && set -- '" + roots_file +
                                                   "' && " + c.swap + "\n",
                                               0));
  t.give_to(who);

  const zt::run_output run = t.tree.run_zarno({"-f"});
  ASSERT_TRUE(zt::file_exists(t.tree / "acted")) << "the swap never happened\n" << run.out;
  EXPECT_EQ(zt::read_bytes(roots_file), "root's secret\n");
  struct stat list {};
  ASSERT_EQ(lstat((swapped + "/files.bbs").c_str(), &list), 0);
  EXPECT_FALSE(S_ISREG(list.st_mode));
  EXPECT_NE(run.err.find("can't read D:\\FILES\\SWAPPED\\files.bbs, area left as it is"),
            std::string::npos)
      << run.out << run.err;
  EXPECT_EQ(t.full_list().find("OLD.TXT"), std::string::npos);
  expect_run_went_on(t, run);
}

INSTANTIATE_TEST_SUITE_P(EachSwap, SwappedListRun, testing::ValuesIn(swapped_list_cases),
                         [](const testing::TestParamInfo<swapped_list_case>& info) {
                           return std::string(info.param.what);
                         });

// The same BBS worked once as root's own tree and once as the BBS's user's:
// the same files.bbs, backups and list, byte for byte; in the BBS's user's
// tree what the run makes anew is that user's, so the BBS may go on
// writing its files.bbs.
TEST(OwnAreasRun, WorkedAsBeforeAndLeftToTheirUser) {
  zt::tree_owners who;
  if (const std::string why = zt::find_tree_owners(who); !why.empty()) GTEST_SKIP() << why;
  std::map<std::string, std::string> outputs[2];
  for (const bool bbs_users : {false, true}) {
    SCOPED_TRACE(bbs_users ? "the BBS's user's tree" : "root's tree");
    bbs_users_tree t;
    const std::string kept = t.tree.add_area("Kept", 2, "KEPT");
    t.tree.add_file(kept, "old.txt", "12", 1600000000);
    t.tree.add_file(kept, "new.txt", "345", 1600000000);
    ASSERT_TRUE(zt::write_bytes(kept + "/files.bbs", "OLD.TXT [3] An old file\r\n"));
    if (bbs_users) {
      t.give_to(who);
    } else {
      ASSERT_TRUE(t.tree.write());
    }
    const zt::run_output run = t.tree.run_zarno({"-f"}, t.tree.setup_at(1700000000));
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    for (const std::string name : {"files/GAMES/files.bbs", "files/KEPT/files.bbs", "files/KEPT/files.bak"}) {
      bool read = false;
      outputs[bbs_users][name] = zt::read_bytes(t.tree / name, &read);
      EXPECT_TRUE(read) << name;
    }
    outputs[bbs_users]["full list"] = t.full_list();
    EXPECT_NE(t.full_list().find("NEW.TXT"), std::string::npos);
    struct stat made {};
    ASSERT_EQ(stat((t.games + "/files.bbs").c_str(), &made), 0);
    EXPECT_EQ(made.st_uid, bbs_users ? who.nobody : 0u);
  }
  EXPECT_EQ(outputs[0], outputs[1]);
}

}  // namespace
