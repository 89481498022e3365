// How the replacement routine makes its temporaries and tells the record
// of temporaries in flight (os2base/temp_record.h) about them. While no
// record is kept, the temporaries are made the same way and nothing is
// recorded.
#pragma once
#include <string>

namespace os2::detail {

// Makes a new temporary beside the Linux path `target` ("." + name + "."
// + six random letters and digits): a file opened for reading and writing
// (its descriptor), or with `directory` an empty directory (0). The path
// is recorded before it is made and its identity right after, so that a
// kill at any point leaves nothing unrecorded. -1 with the file error set
// on failure.
int make_recorded_twin(const std::string& target, bool directory, std::string& made);

// The temporary `path`, open as `fd`, holds the complete new content of
// `target`, which is about to be written in place. false, with the file
// error set, when a record is kept but this cannot be written to it:
// without it a kill during the copy could not be put right.
bool record_complete(const std::string& path, int fd, const std::string& target);

// The Linux directory of the record, where only this process's side may
// write; "" while no record is kept.
std::string record_directory();

// The temporary `path` is gone: removed, renamed into place or copied in.
void record_gone(const std::string& path);

}  // namespace os2::detail
