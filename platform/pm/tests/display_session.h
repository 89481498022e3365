// One session on the real display for a whole test suite (run under
// xvfb-run): a message queue, and the fixture's resources as the program's
// own. Base is ::testing::Test or a TestWithParam.
#pragma once
#include <gtest/gtest.h>

#include "fixture_dialog.h"

template <class Base = ::testing::Test>
class display_session : public Base {
 protected:
  static void SetUpTestSuite() {
    hab_ = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    zpm_set_program_resources(fixture::resources);
  }
  static void TearDownTestSuite() {
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
  }
  void SetUp() override { ASSERT_NE(hmq_, 0u) << "needs a display (run under xvfb-run)"; }

 private:
  inline static HAB hab_ = 0;
  inline static HMQ hmq_ = 0;
};
