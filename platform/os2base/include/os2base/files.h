// Files and directories by DOS-form path (see drives.h).
//
// Sharing modes are advisory locks among this package's programs:
// deny-none takes no lock, deny-write a shared lock, deny-read-write an
// exclusive one; a conflicting open fails at once with
// ERROR_SHARING_VIOLATION instead of waiting.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "os2base/os2def.h"

namespace os2 {

enum class share { deny_none, deny_write, deny_read_write };

struct file_status {
  bool exists = false;
  bool is_dir = false;
  std::uint64_t size = 0;   // bytes; 0 for directories
  std::int64_t mtime = 0;   // last write, seconds since 1970 UTC
};

// Status of a file or directory; exists == false when there is none.
file_status query_file_info(std::string_view dos_path);

// DosSetFileInfo for the last-write time. false when the file is missing or
// the time cannot be set.
bool set_file_time(std::string_view dos_path, std::int64_t mtime);

struct dir_entry {
  std::string name;         // as on disk
  bool is_dir = false;
  bool hidden = false;      // name begins with '.'
  std::uint64_t size = 0;
  std::int64_t mtime = 0;
};

// Every entry of a directory (hidden ones and subdirectories included,
// "." and ".." left out), in the order the file system gives. false when
// the directory cannot be opened.
bool list_directory(std::string_view dos_dir, std::vector<dir_entry>& entries);

bool is_directory(std::string_view dos_path);

// DosCopy with replace: copies `from` over `to` (created or replaced) and
// gives the copy the original's modification time. Written beside the
// target first and renamed over it, so a failed copy leaves `to` as it was.
bool copy_file(std::string_view from, std::string_view to);

// DosMove / rename within one file system; replaces an existing target.
bool move_file(std::string_view from, std::string_view to);

bool delete_file(std::string_view dos_path);
bool make_dir(std::string_view dos_path);
bool remove_dir(std::string_view dos_path);

// Reads the whole file into `bytes`. false when it cannot be opened or read.
bool read_file(std::string_view dos_path, std::string& bytes, share mode = share::deny_write);

// Replaces (or creates) the file with exactly `bytes` (no line-end change):
// written beside it and renamed over it only when every write and the close
// succeeded, reusing the spelling of an existing file that differs only in
// case. false, with the target untouched, on any failure.
bool write_file(std::string_view dos_path, std::string_view bytes,
                share mode = share::deny_read_write);

// The last failure of this module as the platform's error code.
APIRET last_file_error();

}  // namespace os2
