// A BBS tree with an installed shell around it: ZARNO.INI complete, the
// user profile holding INSTDIR (D:\zarno), SYSFILE.DAT with a few boards,
// the environment pointing at all of it and the current directory at its
// root. Then the shell's start-up up to the shown main dialog.
#pragma once
#include <string>
#include "bbs_tree.h"
#include "pm/os2pm.h"

struct shell_fixture {
  zt::bbs_tree tree;
  std::string saved_cwd;

  shell_fixture();
  ~shell_fixture();
  // Writes the tree and points the environment and current directory at it.
  bool install();
  // The start-up steps of the shell up to the loaded main dialog (0 on a
  // failure); the message queue must exist.
  HWND open_main(HAB hab);
  // Linux path of a file in the installation directory.
  std::string instdir_file(const std::string& name) const { return tree / ("zarno/" + name); }
};
