/*
 * Directories come first because zarno.ini is written inside inst; USER_INI and TMP stay set for
 * the process even if a later write fails.
 */
#include "zncom_install.h"

#include <cstdlib>
#include <string>

#include "settings_profile.h"

bool install_comment_editor(const zt::temp_dir& dir) {
  const std::string inst = dir / "inst", tmp = dir / "tmp", user_ini = dir / "user.ini";
  if (!zt::make_dirs(inst) || !zt::make_dirs(tmp)) return false;
  setenv("USER_INI", user_ini.c_str(), 1);
  setenv("TMP", tmp.c_str(), 1);
  return zt::write_user_profile(user_ini, inst) && zt::complete_settings("C:").write(dir / "inst/zarno.ini");
}
