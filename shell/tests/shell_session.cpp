/*
 * Gives each test a headless window layer with an installed tree, and drives the shell through
 * clicks and menu commands. SetUp() leaves the main dialog closed, so a test can change the tree
 * before open() writes it and loads the dialog. fake_engine() and engine_args() share args.txt,
 * which the script empties at each run.
 */
#include "shell_session.h"

#include <sys/stat.h>

#include <cstdlib>

#include "notebook_values.h"
#include "temp_dir.h"

void shell_session::SetUp() {
  zpm::test::use_headless();
  zpm::test::clear_logs();
  hab = WinInitialize(0);
  hmq = WinCreateMsgQueue(hab, 0);
  ASSERT_NE(hmq, 0u);
  ASSERT_TRUE(fixture.install());
}

void shell_session::TearDown() {
  // The handle is still 0 if the test never opened the dialog.
  if (dlg) WinDestroyWindow(dlg);
  WinDestroyMsgQueue(hmq);
  zpm::test::clear_logs();
  for (const char* name : {"USER_INI", "ZARNO_DRIVE_D", "TMP"}) unsetenv(name);
}

void shell_session::open() {
  ASSERT_TRUE(fixture.tree.write());
  dlg = fixture.open_main(hab);
  ASSERT_NE(dlg, 0u);
}

bool shell_session::ticked(USHORT id) { return is_checked(id); }
bool shell_session::enabled(USHORT id) { return WinIsControlEnabled(page_of(id), id) != 0; }
void shell_session::tick(USHORT id, bool on) {
  // A click toggles the box, so it is sent only when the state differs.
  if (ticked(id) != on) zpm::test::click(page_of(id), id);
}

void shell_session::menu(USHORT id) {
  // Sending returns only when the command is finished, so answers and dialog handlers must be set
  // up beforehand.
  WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

std::vector<std::string> shell_session::box_texts() {
  std::vector<std::string> texts;
  for (const auto& box : zpm::test::message_boxes()) texts.push_back(box.text);
  return texts;
}

void shell_session::fake_engine(int code) {
  const std::string dir = fixture.tree / "zarno";
  const std::string script = "#!/bin/sh\n: > \"" + dir + "/args.txt\"\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + dir + "/args.txt\"; done\n"
                             "echo 'stderr text' >&2\nexit " + std::to_string(code) + "\n";
  ASSERT_TRUE(zt::write_bytes(dir + "/zarno", script));
  ASSERT_EQ(::chmod((dir + "/zarno").c_str(), 0755), 0);
}

std::string shell_session::engine_args() { return zt::read_bytes(fixture.tree / "zarno/args.txt"); }
