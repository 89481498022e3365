// Profiles (settings files) in a text format of our own:
//
//   [APPLICATION]
//   KEY = "text"            bytes of the text followed by one NUL
//   KEY = hex: 01 00 00 00  exactly these bytes
//
// In quoted text, '\\', '"' and every byte below 0x20, 0x7F and above are
// written as \\, \" and \xHH. Lines beginning with ';' are comments.
// Application and key names that hold blanks at either end, '=', '[', ']',
// '"', '\\', ';' or bytes outside printable ASCII are written quoted the same
// way (without the implied NUL).
// Every write locks the file, reads it again, changes the line of the one
// key and replaces the file atomically, so keys that another process wrote
// in the meantime survive, and so do comments, blank lines and the order of
// everything else. A file that cannot be parsed is never overwritten, nor is
// one without any write permission (the read-only attribute).
#pragma once
#include <string>
#include "os2base/os2def.h"

constexpr HINI HINI_USERPROFILE = static_cast<HINI>(-1);

// Opens (or, when missing, prepares to create) the profile at a DOS-form
// path. 0 when the file exists but cannot be parsed or read.
HINI PrfOpenProfile(HAB hab, PCSZ filename);
BOOL PrfCloseProfile(HINI hini);

// Copies at most *size bytes of the value into buffer and sets *size to the
// number copied. FALSE when the key (or the profile) is absent.
BOOL PrfQueryProfileData(HINI hini, PCSZ app, PCSZ key, PVOID buffer, ULONG* size);
// Length of the stored value in bytes. FALSE when absent.
BOOL PrfQueryProfileSize(HINI hini, PCSZ app, PCSZ key, ULONG* size);
// Copies the value (or `default_text` when absent) into buffer, at most
// max_len bytes including a terminating NUL; returns the bytes copied
// including the NUL.
ULONG PrfQueryProfileString(HINI hini, PCSZ app, PCSZ key, PCSZ default_text,
                            PVOID buffer, ULONG max_len);

// Stores `size` bytes as the key's value; data == nullptr deletes the key,
// key == nullptr the whole application.
BOOL PrfWriteProfileData(HINI hini, PCSZ app, PCSZ key, const void* data, ULONG size);
// Stores the text with its NUL; text == nullptr deletes the key.
BOOL PrfWriteProfileString(HINI hini, PCSZ app, PCSZ key, PCSZ text);

namespace os2 {

// Linux path of the user profile: $USER_INI, else
// $XDG_CONFIG_HOME/zarno/user.ini, else ~/.config/zarno/user.ini.
std::string user_profile_path();

// Text of the last profile failure (a parse error names file and line).
std::string last_profile_error();

// Where the last open, query or write failed on a profile file: the file's
// Linux path and, when it cannot be parsed, the line (from 1; 0 for a file
// that cannot be read or written). `file` is empty when that call did not
// fail on a file: an absent key, a missing file and a bad handle are no
// such fault. Closing a profile leaves the fault as it is.
struct profile_fault {
  std::string file;
  int line = 0;
};
profile_fault last_profile_fault();

}  // namespace os2
