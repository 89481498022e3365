// The work directory is emptied with everything in it after every virus
// check, so it may hold nothing but what the engine puts there: not the
// BBS, nor the files of other users.
#pragma once
#include <string>
#include <vector>

struct engine_state;

// TMP, where the run lock and the record of temporaries lie, in DOS form;
// "" when unset.
std::string tmp_directory();

// The first of `dos_dirs` that the Linux directory `linux_tmpdir` is or
// holds, however either is reached (".", "..", links, another mount of the
// same directory); "" when none. A directory that does not exist (yet) is
// judged by the part of its path that does.
std::string first_dir_held(const std::string& linux_tmpdir, const std::vector<std::string>& dos_dirs);

// True when every user may write into the Linux directory, sticky or not:
// what lies in it may be theirs, or put there to lead the run astray.
bool is_writable_by_all(const std::string& linux_dir);

// Ends the run with 5 and the reason when TMPDIR, as read_profile left it
// (named as the profile gave it), may be written by all
// users or by any other user than the run's, or is or holds the installation directory, SYSDIR, an area of
// SYSFILE.DAT (download or files.bbs directory), a directory of the lists,
// their archives or backups, BAD_DEST, the run log's directory or TMP.
void guard_tmpdir(const engine_state& state);

// The same for the directories given with -P, once the options are read.
void guard_tmpdir_extra_dirs(const engine_state& state);
