// The lock file that keeps two engine runs apart: $TMP/zarno.lck, held open
// with a lock for the whole run.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The lock path for a value of TMP: the value, '/' unless it already ends
// in one, "zarno.lck".
std::string lock_path_for(std::string_view tmp);
// The same for the record of the temporaries a run has in flight
// (tree/temp_record.h): "zarno.tmp" beside the lock file.
std::string temp_record_path_for(std::string_view tmp);

// Takes the lock and opens the record of temporaries beside it, or prints
// why not and ends the process with 5 (nothing else is held yet when it is
// called).
void lock_run();
// Closes the record (removing what is still in flight) and releases the
// lock, deleting both files; a second call does nothing.
void unlock_run();
// Whether the entry `name` (as on disk, or a name looked up without regard
// to case) of the directory `dos_dir` is one of the run's own files: the
// lock file, the record of temporaries or a temporary in flight. TMP may
// lie inside an area; none of them is a file of it.
bool is_run_own_file(const std::string& dos_dir, const std::string& name);
