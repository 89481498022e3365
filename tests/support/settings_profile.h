// The values of application ZARNO in ZARNO.INI, kept as the exact bytes each
// key holds, and written through the platform's profile calls.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zt {

class settings_profile {
 public:
  // Text key: the text and its NUL.
  void text(std::string_view key, std::string_view value);
  // 4-byte little-endian number.
  void number(std::string_view key, std::int32_t value);
  void mask(std::string_view key, std::uint32_t value);
  // One byte.
  void character(std::string_view key, char value);
  // Exactly these bytes (BRACKETS, SYSDIR blocks, odd sizes).
  void data(std::string_view key, std::string_view bytes);
  void erase(std::string_view key);
  bool has(std::string_view key) const;
  // The stored bytes of a key, "" when absent.
  std::string bytes(std::string_view key) const;

  // Writes every key into application ZARNO of the profile at the Linux
  // path (created when missing; other keys there are kept). false on failure.
  bool write(const std::string& linux_path) const;

  const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// A complete, valid profile for a BBS tree: every setting key in the form
// the configuration editor stores it, VERSION 's', all switches 0,
// MINDELAY 0, IG-LEVEL "SYSOP", DESCSEP '|', MULTISTART '+', BRACKETS
// "[]". Paths are DOS form under `dos_root` (e.g. "D:", a drive mapped to
// the tree with ZARNO_DRIVE_D):
//   \bbs          SYSDIR          \work  TMPDIR      \bad  BAD_DEST
//   \lists\       list files, archives and backups, board list, statistic
//   \virus.log    VIRLOG
// Tool commands: zip as LISTPACKER; unzip and 7z (names in any letter case)
// unpack, unzip/arj/lhasa test; VIRSCAN "true" (nothing is ever infected).
settings_profile complete_settings(std::string_view dos_root);

// Reads one key of application ZARNO from the profile at the Linux path.
// false when absent.
bool read_profile_key(const std::string& linux_path, std::string_view key, std::string& bytes);

// A 4-byte little-endian number from bytes (0 when shorter).
std::int32_t le32(std::string_view bytes);

// Writes INSTDIR (application ZARNO) into the user profile at the Linux path.
bool write_user_profile(const std::string& linux_path, const std::string& instdir);

}  // namespace zt
