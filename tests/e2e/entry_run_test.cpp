// The start and the end of an engine run, on small trees: lock file,
// installation directory, settings profile, minimum delay, LASTRUN and the
// run log.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "bbs_tree.h"
#include "tree_owners.h"

namespace {

constexpr long long fake_now = 1700000000;  // a fixed start time for the runs

std::string fake_time(long long t) { return std::to_string(t); }

class EntryRun : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tree.write()); }

  zt::run_output run(const std::vector<std::string>& args) {
    zt::run_setup s = tree.setup();
    s.env["ZARNO_FAKE_TIME"] = fake_time(fake_now);
    return tree.run_zarno(args, s);
  }
  // Rewrites the settings after a change.
  void rewrite() { ASSERT_TRUE(tree.settings.write(tree.ini_path())); }

  std::string lock_file() const { return tree / "tmp/zarno.lck"; }
  std::string run_log() const { return zt::read_bytes(tree / "virus.log"); }

  bool last_run(long long& value) const {
    std::string bytes;
    if (!zt::read_profile_key(tree.ini_path(), "LASTRUN", bytes)) return false;
    EXPECT_EQ(bytes.size(), 4u) << "LASTRUN must stay 4 bytes";
    value = static_cast<std::uint32_t>(zt::le32(bytes));
    return true;
  }
  void store_last_run(long long value) {
    tree.settings.number("LASTRUN", static_cast<std::int32_t>(value));
    rewrite();
  }

  zt::bbs_tree tree;
};

TEST_F(EntryRun, CompletedRunWritesLastRunAndBothLogLines) {
  auto r = run({});
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("ZARNO (for Quenda BBS) V3.50 ("), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nAll done\n"), std::string::npos) << r.out;
  long long stored = 0;
  ASSERT_TRUE(last_run(stored));
  EXPECT_EQ(stored, fake_now);
  const std::string log = run_log();
  EXPECT_EQ(log.rfind("---------  Run started ", 0), 0u) << log;
  EXPECT_NE(log.find("\r\nViruscheck disabled\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Archives containing infected files will not be deleted\r\n"),
            std::string::npos);
  EXPECT_NE(log.find("---------  Run ended\r\n"), std::string::npos) << log;
  EXPECT_FALSE(zt::file_exists(lock_file()));
}

TEST_F(EntryRun, UpdateOnlyWritesLastRunWithoutEndLine) {
  store_last_run(12345);
  auto r = run({"-F", "-U", "-f"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("Updated last rundate\n"), std::string::npos) << r.out;
  long long stored = 0;
  ASSERT_TRUE(last_run(stored));
  EXPECT_EQ(stored, fake_now);  // -F clears it for this run only
  const std::string log = run_log();
  EXPECT_NE(log.find("Run started"), std::string::npos);
  EXPECT_EQ(log.find("Run ended"), std::string::npos) << log;
  EXPECT_FALSE(zt::file_exists(tree / "lists/FULL.ZIP"));  // -f after -U is never read
  EXPECT_FALSE(zt::file_exists(lock_file()));
}

TEST_F(EntryRun, MinimumDelayCountsEqualityAsTooEarly) {
  tree.settings.number("MINDELAY", 30);
  store_last_run(fake_now - 1800);
  auto early = run({});
  EXPECT_EQ(early.exit_code, 1) << early.out << early.err;
  EXPECT_NE(early.err.find("Not 30 minutes since last run !!\n"), std::string::npos) << early.err;
  long long stored = 0;
  ASSERT_TRUE(last_run(stored));
  EXPECT_EQ(stored, fake_now - 1800);
  EXPECT_EQ(run_log().find("Run ended"), std::string::npos);

  store_last_run(fake_now - 1801);
  auto late = run({});
  EXPECT_EQ(late.exit_code, 0) << late.err;
  ASSERT_TRUE(last_run(stored));
  EXPECT_EQ(stored, fake_now);
}

TEST_F(EntryRun, HugeMinimumDelayDoesNotWrap) {
  // 2147483647 minutes: in 32 bits LASTRUN + MINDELAY * 60 would wrap to
  // the past and let the run through.
  tree.settings.number("MINDELAY", 2147483647);
  store_last_run(fake_now - 100000);
  EXPECT_EQ(run({}).exit_code, 1);
  EXPECT_EQ(run({"-D"}).exit_code, 0);  // -D switches the delay off
}

TEST_F(EntryRun, LastRunInTheFutureDoesNotHoldTheRunBack) {
  tree.settings.number("MINDELAY", 30);
  // A clock set an hour ahead once, and a damaged profile holding FF FF FF FF.
  for (long long future : {fake_now + 3600, 0xFFFFFFFFLL}) {
    store_last_run(future);
    auto r = run({});
    EXPECT_EQ(r.exit_code, 0) << future << r.out << r.err;
    long long stored = 0;
    ASSERT_TRUE(last_run(stored));
    EXPECT_EQ(stored, fake_now) << future;
  }
}

TEST_F(EntryRun, FatalErrorLeavesLastRunAndRemovesLock) {
  store_last_run(777);
  auto r = run({"-s", "x10"});
  EXPECT_EQ(r.exit_code, 5);
  long long stored = 0;
  ASSERT_TRUE(last_run(stored));
  EXPECT_EQ(stored, 777);
  EXPECT_FALSE(zt::file_exists(lock_file()));
}

TEST_F(EntryRun, TmpNotSet) {
  zt::run_setup s = tree.setup();
  s.env["TMP"] = std::nullopt;
  auto r = tree.run_zarno({}, s);
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.err, "Zarno-Error: Environmentvariable TMP not set\n\n");
  EXPECT_EQ(r.out, "");
}

TEST_F(EntryRun, MissingInstallationDirectory) {
  zt::run_setup s = tree.setup();
  s.env["USER_INI"] = tree / "nowhere.ini";
  auto r = tree.run_zarno({}, s);
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_NE(r.out.find("Error: ZARNO not installed correctly !!\n"
                       "       Please run ZNINST again !!\n"),
            std::string::npos)
      << r.out;
  EXPECT_FALSE(zt::file_exists(lock_file()));
}

TEST_F(EntryRun, UsageAndHelpEndings) {
  EXPECT_EQ(run({"-?"}).exit_code, 5);
  EXPECT_EQ(run({"-x"}).exit_code, 5);
  EXPECT_EQ(run({"-s"}).exit_code, 5);
  EXPECT_EQ(run({"-h"}).exit_code, 0);
  EXPECT_FALSE(zt::file_exists(lock_file()));
}

// Starts an engine that stops at the list-name prompt, holding the lock.
class HeldLock : public EntryRun {
 protected:
  void SetUp() override {
    EntryRun::SetUp();
    zt::run_setup s = tree.setup();
    ASSERT_TRUE(first.start({tree.zarno_path(), "-A"}, s));
    // The run log's start line comes after the lock is taken (the bound, a
    // minute, only ends a test whose engine never got there).
    for (int i = 0; i < 6000 && run_log().find("Run started") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(run_log().find("Run started"), std::string::npos);
  }
  zt::running_program first;
};

TEST_F(HeldLock, SecondEngineEndsWithFiveAndLeavesTheLock) {
  for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"-h"}}) {
    auto second = run(args);
    EXPECT_EQ(second.exit_code, 5);
    EXPECT_EQ(second.err, "Zarno: Can't get lockfile (" + tree.root() +
                              "/tmp/zarno.lck).\nAnother process of Zarno running or\n"
                              "last process didn't remove lockfile\n\n");
    EXPECT_TRUE(zt::file_exists(lock_file()));
  }
  // No answer at the prompt: the first run ends with 5 and gives the lock up.
  auto end = first.finish();
  EXPECT_EQ(end.exit_code, 5);
  EXPECT_NE(end.out.find("Please enter name for alternative Fulllist: "), std::string::npos);
  EXPECT_FALSE(zt::file_exists(lock_file()));
}

// Only a lock another run holds is "another process"; anything else in the
// way is named.
TEST_F(EntryRun, LockThatCannotBeTakenSaysWhy) {
  const std::string not_a_file = "Reason: not a plain file (a directory, link, FIFO or device)\n\n";
  const struct {
    const char* name;
    std::string tmp;  // the value of TMP
    void (*plant)(const std::string& lock);
    std::string reason;
  } cases[] = {
      {"TmpNamesAMissingDirectory", tree / "gone", [](const std::string&) {},
       "Reason: directory not found\n\n"},
      {"LinkInThePlaceOfTheLock", tree / "tmp",
       [](const std::string& lock) { ASSERT_EQ(symlink("/etc/passwd", lock.c_str()), 0); },
       not_a_file},
      {"FifoInThePlaceOfTheLock", tree / "tmp",
       [](const std::string& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }, not_a_file},
      {"DirectoryInThePlaceOfTheLock", tree / "tmp",
       [](const std::string& lock) { ASSERT_TRUE(zt::make_dirs(lock)); }, not_a_file},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string lock = c.tmp + "/zarno.lck";
    c.plant(lock);
    zt::run_setup s = tree.setup();
    s.env["TMP"] = c.tmp;
    const auto r = tree.run_zarno({}, s);
    EXPECT_EQ(r.exit_code, 5);
    EXPECT_EQ(r.err, "Zarno: Can't get lockfile (" + lock + ").\n" + c.reason);
    std::filesystem::remove(lock);
  }
}

// Any user may write into such a TMP and hold the lock of every run: the
// run refuses it before it takes the lock.
TEST_F(EntryRun, TmpThatEveryUserMayWriteIsRefused) {
  for (const auto mode : {std::filesystem::perms::all,
                          std::filesystem::perms::all | std::filesystem::perms::sticky_bit}) {
    SCOPED_TRACE(static_cast<int>(mode));
    std::filesystem::permissions(tree / "tmp", mode);
    const auto r = run({});
    EXPECT_EQ(r.exit_code, 5);
    EXPECT_EQ(r.err, "Zarno: Fatal Error:\nDirectory '" + tree / "tmp" +
                         "' (TMP) can be written by all users !!\n"
                         "Any user could hold the lock of every run: set TMP to a directory of "
                         "your own !!\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(zt::file_exists(lock_file()));
  }
}

// A TMP of another user is refused the same way: that user could hold the
// lock, or change the record of temporaries that says what a run removes.
TEST_F(EntryRun, TmpOfAnotherUserIsRefused) {
  zt::tree_owners owners;
  const std::string why = zt::find_tree_owners(owners);
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string tmp = tree / "tmp";
  ASSERT_EQ(chown(tmp.c_str(), owners.nobody, owners.nogroup), 0);
  std::filesystem::permissions(tmp, std::filesystem::perms::owner_all);
  const auto r = run({});
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.err, "Zarno: Fatal Error:\nDirectory '" + tmp +
                       "' (TMP) may be written by other users !!\n"
                       "They could hold the lock of every run or change its record of "
                       "temporaries: set TMP to a directory of your own !!\n");
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(zt::file_exists(lock_file()));
}

TEST_F(EntryRun, EmptyTmpIsNotSet) {
  const bool root_lock_before = zt::file_exists("/zarno.lck");
  zt::run_setup s = tree.setup();
  s.env["TMP"] = "";
  auto r = tree.run_zarno({}, s);
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.err, "Zarno-Error: Environmentvariable TMP not set\n\n");
  EXPECT_EQ(zt::file_exists("/zarno.lck"), root_lock_before);
}

TEST_F(EntryRun, LockLeftByAKilledRunIsTakenAgain) {
  ASSERT_TRUE(zt::write_bytes(lock_file(), ""));
  EXPECT_EQ(run({}).exit_code, 0);
  EXPECT_FALSE(zt::file_exists(lock_file()));
}

}  // namespace
