// How the replacement routine makes its temporaries and tells the record
// of temporaries in flight (tree/temp_record.h) about them. While no
// record is kept, the temporaries are made the same way and nothing is
// recorded.
#pragma once
#include <cstdint>
#include <string>

#include "in_place_copy.h"

namespace os2::detail {

// Makes a new temporary beside the Linux path `target` ("." + name + "."
// + six random letters and digits): a file opened for reading and writing
// (its descriptor), or with `directory` an empty directory (0). The path
// is recorded before it is made and its identity right after, so that a
// kill at any point leaves nothing unrecorded. -1 with the file error set
// on failure.
int make_recorded_twin(const std::string& target, bool directory, std::string& made);

// The temporary `path`, open as `fd`, holds the complete new content of
// `target`, which is about to be written in place from `start`. false,
// with the file error set, when a record is kept but this cannot be
// written to it: without it a kill during the copy could not be put right.
bool record_complete(const std::string& path, int fd, const std::string& target,
                     const in_place_start& start);

// The names of the temporary `path` and of `target` are about to be
// exchanged: from then on the file `displaced` (device and inode), the
// target as it was checked, lies under the temporary's name until it is
// removed, and a later run removes it there too.
void record_exchange(const std::string& path, std::uint64_t displaced_device,
                     std::uint64_t displaced_inode);

// The Linux directory of the record, where only this process's side may
// write; "" while no record is kept.
std::string record_directory();

// The temporary `path` is gone: removed, renamed into place or copied in.
void record_gone(const std::string& path);

}  // namespace os2::detail
