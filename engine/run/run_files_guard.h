// Settings that would make a run write over or delete what the BBS keeps:
// checked before anything is written or deleted.
#pragma once

struct engine_state;

// Ends the run with 5 and the reason when BAD_DEST is the download
// directory of an area of SYSFILE.DAT: a broken archive would be moved
// onto itself.
void guard_bad_dest(const engine_state& state);

// Once the options are read: ends the run with 5 and the reason when
// BAD_DEST is a directory given with -P, or when a file this run writes
// (a list, its archive or backup, the alternative list, the statistic, the
// board list, the run log, the -L log) is the same file as another of them,
// as an area's files.bbs or its backup, SYSFILE.DAT or ZARNO.INI, however
// the names reach it.
void guard_run_files(const engine_state& state);
