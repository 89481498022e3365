// Files and directories by DOS-form path (see drives.h).
//
// Sharing modes are advisory locks among this package's programs:
// deny-none takes no lock, deny-write a shared lock, deny-read-write an
// exclusive one; a conflicting open fails at once with
// ERROR_SHARING_VIOLATION instead of waiting.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>
#include "os2base/os2def.h"

namespace os2 {

enum class share { deny_none, deny_write, deny_read_write };

struct file_status {
  bool exists = false;
  bool is_dir = false;
  bool is_regular = false;  // a plain file (through links): not a FIFO, device or socket
  std::uint64_t size = 0;   // bytes; 0 for directories
  std::int64_t mtime = 0;   // last write, seconds since 1970 UTC
};

// What tells whether a file was written since it was looked at: the same
// file (device and inode) with the same size, modification and change
// times. A file that is not there has exists == false and nothing else.
struct file_identity {
  bool exists = false;
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t mtime_ns = 0, ctime_ns = 0;
  bool operator==(const file_identity&) const = default;
};

// Status of a file or directory; exists == false when there is none.
file_status query_file_info(std::string_view dos_path);

// Whether `dos_path` still leads to the file that was read as `read`
// (line_reader::identity; exists == false: there was none): the same
// regular file, whatever was written into it since, reached as the link
// rule lets this layer reach it. false when another file, a FIFO, or a
// link the layer does not follow now stands there (also where none stood).
bool still_as_read(std::string_view dos_path, const file_identity& read);

// DosSetFileInfo for the last-write time. false when the file is missing or
// the time cannot be set.
bool set_file_time(std::string_view dos_path, std::int64_t mtime);

struct dir_entry {
  std::string name;         // as on disk
  bool is_dir = false;
  bool is_regular = false;  // as in file_status; false for a link to nothing
  bool hidden = false;      // name begins with '.'
  std::uint64_t size = 0;
  std::int64_t mtime = 0;
  // Size, time and kind are those of what the name leads to, as
  // query_file_info gives them; false for a link to nothing (the link's own
  // are given) or an entry gone before its status was read.
  bool resolved = false;
  // The name the DOS side sees when it is not `name` itself (see
  // dos_names.h); empty for every ASCII name.
  std::string converted_name;

  // The name as files.bbs, the lists and the logs show it.
  const std::string& dos_name() const { return converted_name.empty() ? name : converted_name; }
};

// Every entry of a directory (hidden ones and subdirectories included,
// "." and ".." left out), each with the name the DOS side sees it by
// (dir_entry::dos_name), sorted as the BBS's file system listed them:
// names compared upper-cased byte by byte (see listed_before), so a run
// sees the same order on every Linux file system. false when the
// directory cannot be opened.
bool list_directory(std::string_view dos_dir, std::vector<dir_entry>& entries);

// The order of list_directory: true when `a` comes before `b`. ASCII
// letters are compared upper-cased, every byte as unsigned; names that are
// equal so are ordered by their exact bytes.
bool listed_before(std::string_view a, std::string_view b);

bool is_directory(std::string_view dos_path);

// Whether the two paths name one and the same file (device and inode of
// the entries themselves, a symbolic link not followed). false when either
// is missing.
bool same_file(std::string_view dos_a, std::string_view dos_b);

// Whether a replacement is flushed to the disk before it takes the old
// file's place. Only a copy that the next run makes anew anyway (the backup
// of files.bbs) may skip it.
enum class durability { synced, unsynced };

// DosCopy with replace: copies the regular file `from` over `to` (created or
// replaced as write_file says) and gives the copy the original's
// modification time; a new `to` gets the mode of `from`. false, with `to`
// as it was, when `from` is missing or no regular file (a FIFO, a device:
// ERROR_ACCESS_DENIED), when `to` is `from` itself by another name
// (ERROR_SHARING_VIOLATION), or anything fails.
bool copy_file(std::string_view from, std::string_view to,
               durability how = durability::synced);

// copy_file for a backup: a `to` that a user other than `from`'s owner and
// root owns (a file, a file with other names, a link: whatever they could
// read afterwards), who may not read `from` itself, is neither written
// into nor followed when this process runs as root. Its name gets a new
// file with `from`'s owner, group and mode instead, so that what `from`
// holds reaches nobody who could not read it before.
bool copy_to_backup(std::string_view from, std::string_view to,
                    durability how = durability::synced);

// DosMove / rename within one file system; replaces an existing target.
bool move_file(std::string_view from, std::string_view to);

bool delete_file(std::string_view dos_path);
bool make_dir(std::string_view dos_path);
bool remove_dir(std::string_view dos_path);

// Reads the whole regular file into `bytes`. false when it cannot be
// opened or read, or is no regular file (ERROR_ACCESS_DENIED).
bool read_file(std::string_view dos_path, std::string& bytes, share mode = share::deny_write);

// Opens an existing regular file for binary reading as a buffered stream
// (never waiting in open, so a FIFO or device is refused). nullptr when it
// is missing, not a regular file, or the sharing mode conflicts.
std::FILE* open_read_stream(std::string_view dos_path, share mode = share::deny_none);

// Replaces (or creates) the file with exactly `bytes` (no line-end change),
// reusing the spelling of an existing file that differs only in case.
// Every replacement of this layer (also text_writer's and copy_file's)
// follows the same rules:
// - the content is written completely beside the target before it takes
//   the target's place, so a crash leaves the old or the new file whole;
// - the target keeps its owner, group and mode;
// - a symbolic link stays a link: its final target gets the new content;
// - a file with several hard links is written in place once the new
//   content is complete beside it, so every name sees it; so is a file
//   whose owner or group this process may not give to a new file;
// - a target with no write permission at all, one this process may not
//   write, or one that is no regular file is refused (ERROR_ACCESS_DENIED).
// false, with the target untouched, on any failure.
bool write_file(std::string_view dos_path, std::string_view bytes,
                share mode = share::deny_read_write);

// Puts the complete file `finished`, which another program made on the same
// file system (a packer's archive), in the place of `target` by the rules of
// write_file; a new `target` keeps the mode `finished` has. `finished` is
// gone afterwards. false, with `target` untouched, on any failure.
bool replace_file(std::string_view finished, std::string_view target);

// The last failure of this module as the platform's error code.
APIRET last_file_error();

}  // namespace os2
