// The real program started as a process: its exit codes and start-up texts.
#include "jpeg_fixture.h"
#include "program_run.h"
#include "zncom_session.h"

namespace {

// Runs the built program as a child process and checks its exit code and printed text. The tests
// go through start(), which begins with an environment that works and then lays a case's own
// values over it, so a case names just what it changes. Faults in the installation are set up
// either through these variables or by rewriting the profile that the base class made.
class zncom_exit_test : public zncom_session {
 protected:
  zt::run_output start(const std::vector<std::string>& args = {},
                       std::map<std::string, std::optional<std::string>> env = {}) {
    std::vector<std::string> argv = {ZNCOM_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    zt::run_setup setup;
    setup.env = {{"ZPM_HEADLESS", "1"}, {"USER_INI", dir_ / "user.ini"}, {"TMP", tmp()}};
    // Applied after the defaults, so a test's entry wins: {"TMP", nullopt} replaces the tmp() path
    // set above.
    for (auto& [name, value] : env) setup.env[name] = value;
    return zt::run_program(argv, setup);
  }
};

TEST_F(zncom_exit_test, NormalEndGivesTheResultOfReleasingTheAnchorBlock) {
  const std::string pic = pics() + "/a.jpg";
  zt::write_bytes(pic, jpeg_fixture::picture("p"));
  EXPECT_EQ(start({pic}).exit_code, 1);
  EXPECT_EQ(start().exit_code, 1);
}

TEST_F(zncom_exit_test, MissingInstallationEndsWithFive) {
  const auto run = start({}, {{"USER_INI", dir_ / "empty.ini"}});
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_EQ(run.out, "Error: ZARNO not installed correctly !!\n       Please run ZNINST again !!\n");
}

// An empty TMP names no directory, so it counts as none.
TEST_F(zncom_exit_test, MissingOrEmptyTmpEndsWithFive) {
  for (const std::optional<std::string>& tmp : {std::optional<std::string>(), std::optional<std::string>("")}) {
    SCOPED_TRACE(tmp ? "empty" : "unset");
    const auto run = start({}, {{"TMP", tmp}});
    EXPECT_EQ(run.exit_code, 5);
    EXPECT_EQ(run.err, "Environmentvariable TMP not set !!\n");
  }
}

TEST_F(zncom_exit_test, IncompleteOrTooOldProfileEndsWithFive) {
  struct row {
    const char* key;
    const char* version;  // nullptr: the key is removed
  };
  const row rows[] = {{"LISTPACKER", nullptr}, {"VERSION", nullptr}, {"VERSION", "r"}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.key);
    zt::settings_profile profile = zt::complete_settings("C:");
    if (r.version) profile.character(r.key, r.version[0]);
    else profile.erase(r.key);
    // SetUp already stored a complete profile here; with the old file gone, a key erased for this
    // row cannot linger from it.
    std::remove(settings_path().c_str());
    ASSERT_TRUE(profile.write(settings_path()));
    EXPECT_EQ(start().exit_code, 5);
  }
}

}  // namespace
