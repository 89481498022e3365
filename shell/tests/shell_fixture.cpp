/*
 * Builds a BBS tree with three boards, points the environment and current directory at it, and
 * brings the shell up to its shown main dialog. install() has to come before open_main(), which
 * reads the profiles written there. The destructor goes back to the directory saved at
 * construction.
 */
#include "shell_fixture.h"

#include <unistd.h>

#include <cstdlib>

#include "os2base/drives.h"
#include "pmsupport/pm_program.h"
#include "preferences.h"
#include "main_window.h"
#include "shell_resources.h"
#include "shell_state.h"
#include "shl_res.h"

shell_fixture::shell_fixture() {
  char buffer[4096];
  if (getcwd(buffer, sizeof buffer)) saved_cwd = buffer;
  tree.add_area("Uploads", 1, "upload");
  tree.add_area("Utilities \x84\x94\x81", 7, "util");
  tree.add_area("Games", 12, "games");
}

shell_fixture::~shell_fixture() {
  if (!saved_cwd.empty() && chdir(saved_cwd.c_str()) != 0) std::abort();
  os2::forget_cached_listings();
}

bool shell_fixture::install() {
  if (!tree.write()) return false;
  setenv("USER_INI", tree.user_ini_path().c_str(), 1);
  setenv("ZARNO_DRIVE_D", tree.root().c_str(), 1);
  setenv("TMP", (tree / "tmp").c_str(), 1);
  os2::forget_cached_listings();
  return chdir(tree.root().c_str()) == 0;
}

HWND shell_fixture::open_main(HAB hab) {
  // The order matters: a later reset would wipe the preferences read below, and loading the dialog
  // runs its procedure, which works on this state and reports failure through setup_failed.
  reset_shell_state();
  pm_program_reset(znshell_constants);
  zpm_set_program_resources(shell_resources);
  pm_program_state& pm = pm_program();
  pm.hab = hab;
  if (!read_instdir(pm.instdir)) return 0;
  char fail[64];
  if (DosLoadModule(fail, sizeof fail, "SHL_RES", &pm.language) != NO_ERROR) return 0;
  HINI profile = PrfOpenProfile(hab, settings_profile_path().c_str());
  read_preferences(profile, shell().preferences);
  PrfCloseProfile(profile);
  HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, shell_dlg_proc, pm.language, SHL_DLG_MAIN, nullptr);
  if (!dlg || shell().setup_failed) return 0;
  WinSetWindowText(dlg, "ZNShell - Version 3.50, for Zarno V3.50");
  WinShowWindow(dlg, TRUE);
  return dlg;
}
