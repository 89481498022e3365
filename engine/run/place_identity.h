// Whose rights a run as root works an area (or extra directory) with: those
// of the users who may steer it there, so that the kernel refuses the run
// what they could not do themselves (tree/fs_identity.h). They are who may
// write what names the area (current_area::steered_by) and who may change
// the way to its directories as the run holds them now, so that a
// directory exchanged since the run started is judged as it is.
#pragma once
#include <string>

#include "engine_state.h"
#include "os2base/os2def.h"
#include "tree/fs_identity.h"
#include "tree/held_directory.h"

// Who may change what names the areas: writers of SYSFILE.DAT, of
// ZARNO.INI (which names SYSDIR) and of the user profile (which names the
// installation directory), or of a directory on the way to one of them.
os2::user_set area_file_steerers(const engine_state& state);

// Who may change what a -P list file says.
os2::user_set list_file_steerers(const std::string& dos_path);

// The identity for the area engine().area names, whose directory and
// files.bbs's directory are held as `area_dir` and `list_dir` (not held:
// judged by their paths).
os2::fs_identity place_identity(const current_area& area, const os2::held_directory& area_dir,
                                const os2::held_directory& list_dir);

// Whether the failure `why` (a platform error code) is the kernel's
// refusal of the rights of the users the area is worked as, not root's.
bool refused_to_steerers(APIRET why);
// Notes that those rights were refused for reading or writing `path`.
void note_refusal(current_area& area, const std::string& path, bool writing);

// What the sysop is told of an area left as it is because its steering
// users may not read or write area.refused_path; `what` is "area" or
// "directory".
std::string refusal_text(const current_area& area, const char* what);
