// DOS-form paths (drive letters, '\' separators) on a Linux file system.
//
// Drive C: is the Linux root unless ZARNO_DRIVE_C names another directory;
// any other letter X: is reachable when ZARNO_DRIVE_X names a directory.
// '\' and '/' both separate. Every component is resolved case-insensitively
// (an exact match first, else the case-insensitive match that a listing
// shows first, see list_directory), so "FILES.BBS" reaches "files.bbs";
// a component no name on disk answers is looked up by the names the DOS
// side sees (dos_names.h), so "\x9ABUNG.ZIP" reaches "Übung.zip".
// The listing behind such lookups is kept for a directory while it is held
// (tree/held_directory.h, also by a directory_snapshot) and let go with it,
// else for the one directory listed last; an exact name is found without
// listing. The file functions of this layer keep what is kept current for
// what they create, rename and delete themselves. A path at or below a
// held directory resolves from that directory's descriptor.
#pragma once
#include <string>
#include <string_view>

namespace os2 {

// The Linux directory that stands for drive `letter` (any case), or "" when
// the letter is not mapped.
std::string drive_root(char letter);

// Linux path for a DOS-form path, by name (for tools, messages and
// comparisons; below a held directory, its name when it was held).
// Relative paths start from the current directory of the current drive,
// "\X" from the current drive's root, and
// "C:" or "C:X" (a drive without a root) from the current directory of
// that drive.
// Components that exist are given their real spelling; the first component
// that does not exist and everything after it are kept as written (a code
// page 850 one in UTF-8, see disk_name_to_create), so the result is also
// the name to create. No trailing '/' (but "/" itself).
// "" when the drive is not mapped, or when a component is a symbolic link
// this process may not follow (one planted by another user that leads to
// what that user does not own, or one that leads nowhere).
std::string to_linux(std::string_view dos_path);

// DOS form of a Linux path: the drive whose root holds it (C: for "/"),
// '\' separators. Used to show the current directory.
std::string to_dos(std::string_view linux_path);

// The directory the environment variable TMP names. TMP belongs to the
// Linux process, so its value is a Linux path as it stands (a relative one
// from the directory the program was started in), which ZARNO_DRIVE_C does
// not move; only a value that begins with a drive letter and ':'
// ("D:\TMP") is a DOS path on that drive. "" when TMP is unset or empty, or
// names a drive that is not mapped.
std::string tmp_linux_dir();

// The same directory in DOS form, for the file functions of this layer:
// the value itself when it begins with a drive letter, else the drive that
// holds it. "" when TMP is unset or empty, or when no drive holds it.
std::string tmp_dos_dir();

// The drive the system booted from, whose root holds CONFIG.SYS
// (QSV_BOOT_DRIVE), as an upper-case letter: the one ZARNO_BOOT_DRIVE
// names, else B. Unless ZARNO_DRIVE_X maps it (or it is C:, the Linux
// root), that drive is the directory $XDG_CONFIG_HOME/zarno/boot (else
// ~/.config/zarno/boot) in this process, made with an empty config.sys
// when it has none, as every boot drive had one; without either variable
// it stays unmapped.
char boot_drive();

// Upper-case letter of the current drive ('C' at start).
char current_drive();

// Current directory of the current drive without the drive: always begins
// with '\', "\" for the root, no trailing '\' otherwise.
std::string current_dir();

// DosSetDefaultDisk: make `letter` the current drive. false when unmapped.
bool set_current_drive(char letter);

// DosSetCurrentDir on the current drive (or the drive the path names).
// false when the directory does not exist.
bool set_current_dir(std::string_view dos_dir);

// Drops every kept listing, for tests and after work done by other
// processes (an unpacker writing into the work directory).
void forget_cached_listings();

}  // namespace os2
