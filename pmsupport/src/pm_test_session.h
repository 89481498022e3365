// A headless PM session for the support module's tests: a message queue on
// the window model, a fresh installation directory with its own user
// profile, and the program state of the comment editor.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "pm/testhooks.h"
#include "pmsupport/pm_help.h"
#include "pmsupport/pm_program.h"
#include "settings_profile.h"
#include "temp_dir.h"

class pm_test_session : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("USER_INI", (dir_ / "user.ini").c_str(), 1);
    zpm::test::use_headless();
    zpm::test::clear_logs();
    zpm_set_program_resources(resources_);
    pm_program_reset(zncom_constants);
    hab_ = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    ASSERT_NE(hmq_, 0u);
    pm_program().hab = hab_;
    pm_program().instdir = dir_.path();
  }
  void TearDown() override {
    drain_queue();
    WinDestroyMsgQueue(hmq_);
    zpm::test::clear_logs();
  }
  std::string profile_path() const { return dir_ / "zarno.ini"; }
  // True when a WM_QUIT waits in the queue (what post_quit leaves).
  bool quit_posted() {
    QMSG q{};
    while (WinPeekMsg(hab_, &q, 0, 0, 0, PM_REMOVE))
      if (q.msg == WM_QUIT) return true;
    return false;
  }
  void drain_queue() {
    QMSG q{};
    while (WinPeekMsg(hab_, &q, 0, 0, 0, PM_REMOVE)) {
    }
  }

  static inline const zpm_resource resources_[] = {
      {RT_HELPTABLE, 5000, zncom_help_table}, {0, 0, nullptr}};
  zt::temp_dir dir_;
  HAB hab_ = 0;
  HMQ hmq_ = 0;
};
