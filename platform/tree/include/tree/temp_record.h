// The record of the temporaries a program has in flight while it replaces
// files, kept in a file of its own where uploads cannot reach (beside the
// engine's run lock). A name alone proves nothing, since uploaders choose
// names: a later run finishes or removes only what this record names, and
// only when the file there is still the one the record names (device and
// inode). Programs that keep no record make and remove their temporaries
// as before; nothing of theirs is ever finished by a later run.
#pragma once
#include <string_view>
#include "os2base/files.h"

namespace os2 {

// Starts recording, in the file `dos_path`, every temporary this process
// makes for a replacement (files and twin directories) until
// close_temp_record. First puts right what a process killed while it kept
// the record there left: complete content that was being copied into a
// file with several names (or into a file whose owner could not be given
// to a new one) is copied in, unfinished temporaries are removed. A record
// file this process's user does not own alone is not believed, only
// replaced. false, with the file error set, when the record cannot be kept.
// Call it only while holding a lock that keeps other such processes away.
bool open_temp_record(std::string_view dos_path);

// Ends the record: what is still in flight is put right as above and the
// record file is removed, unless complete content could not be copied in:
// that stays recorded for the next process.
void close_temp_record();

// Whether the entry `name` (as on disk) of the directory `dos_dir` is a
// temporary this process has in flight: recorded, and the same file.
bool is_temp_in_flight(std::string_view dos_dir, std::string_view name);

// Records the file `written` (see text_writer::written_identity) as a
// temporary in flight at `dos_path`, where it is about to be put: a file
// of this process's own that it removes soon after (a list that exists
// only to be packed). A later process removes what stands at that path
// only while it is that file, so recording it before it is put in place
// leaves no moment in which a kill leaves it unrecorded. true while no
// record is kept; false, with the file error set, when it cannot be
// recorded.
bool record_temporary(std::string_view dos_path, const file_identity& written);

// The file recorded by record_temporary is gone, or is kept from now on.
void forget_temporary(std::string_view dos_path);

}  // namespace os2
