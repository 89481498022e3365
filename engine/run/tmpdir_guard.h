// The work directory is emptied with everything in it after every virus
// check, so it may hold nothing but what the engine puts there: not the
// BBS, nor the files of other users.
#pragma once
#include <string>
#include <vector>

struct engine_state;

// The first of `dos_dirs` that the Linux directory `linux_tmpdir` is or
// holds, however either is reached (".", "..", links, another mount of the
// same directory); "" when none. A directory that does not exist (yet) is
// judged by the part of its path that does.
std::string first_dir_held(const std::string& linux_tmpdir, const std::vector<std::string>& dos_dirs);

// True when the Linux directory is sticky and writable for every user, as
// the system's temporary directory is: what lies in it belongs to others.
bool is_shared_sticky_dir(const std::string& linux_dir);

// Ends the run with 5 and the reason when TMPDIR, as read_profile left it
// (`configured` is the value the profile gave), is shared by all users, or
// is or holds the installation directory, SYSDIR, an area of SYSFILE.DAT
// (download or files.bbs directory), or a directory of the lists, their
// archives or backups.
void guard_tmpdir(const engine_state& state, const std::string& configured);
