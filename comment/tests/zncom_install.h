// An installation of the comment editor in a test's directory: inst/ with
// a complete ZARNO.INI, a user profile (user.ini) naming it, and tmp/; the
// environment's USER_INI and TMP point there.
#pragma once
#include "temp_dir.h"

// false when a directory or a profile cannot be made.
bool install_comment_editor(const zt::temp_dir& dir);
