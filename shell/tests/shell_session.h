// A headless session of the shell per test: the BBS tree installed, the
// main dialog open, the window layer's logs clean.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "pm/testhooks.h"
#include "shell_fixture.h"

class shell_session : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the main dialog (after the test has changed the tree).
  void open();
  // A check box or spin of the notebook pages.
  bool ticked(USHORT id);
  bool enabled(USHORT id);
  void tick(USHORT id, bool on);
  // A menu command of the main dialog.
  void menu(USHORT id);
  // Texts of the message boxes shown so far.
  std::vector<std::string> box_texts();
  // An engine stand-in in the installation directory: it writes its
  // arguments, one a line, to args.txt beside itself, "stderr text" to its
  // error output, and ends with `code`.
  void fake_engine(int code);
  std::string engine_args();

  shell_fixture fixture;
  HAB hab = 0;
  HMQ hmq = 0;
  HWND dlg = 0;
};
