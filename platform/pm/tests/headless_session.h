// A headless session per test: a message queue on the model, the
// fixture's resources as the program's own, and clean logs.
#pragma once
#include <gtest/gtest.h>
#include "fixture_dialog.h"
#include "pm/testhooks.h"

class headless_session : public ::testing::Test {
 protected:
  void SetUp() override {
    zpm::test::use_headless();
    zpm::test::clear_logs();
    zpm_set_program_resources(fixture::resources);
    hab_ = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    ASSERT_NE(hmq_, 0u);
    fixture::help = 0;
  }
  void TearDown() override {
    WinDestroyMsgQueue(hmq_);
    zpm::test::clear_logs();
  }
  // The fixture dialog, modeless and shown.
  HWND load_main() {
    HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, fixture::main_proc, 0, fixture::dlg_main, nullptr);
    WinShowWindow(dlg, TRUE);
    return dlg;
  }
  HWND item(HWND dlg, USHORT id) { return WinWindowFromID(dlg, id); }
  std::string text(HWND hwnd) {
    char buffer[4096];
    WinQueryWindowText(hwnd, sizeof buffer, buffer);
    return buffer;
  }
  HAB hab_ = 0;
  HMQ hmq_ = 0;
};
