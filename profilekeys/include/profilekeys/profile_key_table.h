// The keys of ZARNO.INI: their stored form, the buffer every reader uses,
// the row of their "not defined" text and the editor page that shows them.
// Every program that reads or writes the profile takes these facts from
// here, so that writers and readers cannot drift apart.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace profile_keys {

// Applications of ZARNO.INI and of the user profile.
inline constexpr const char* app_settings = "ZARNO";   // settings, VERSION, LASTRUN
inline constexpr const char* app_setup = "ZNSetup";    // configuration editor
inline constexpr const char* app_shell = "ZNShell";    // run shell
inline constexpr const char* app_comment = "ZNCOM";    // comment editor
inline constexpr const char* key_instdir = "INSTDIR";  // user profile, application ZARNO
inline constexpr std::size_t instdir_buffer = 2048;
inline constexpr const char* key_lastrun = "LASTRUN";  // data 4, never written by the editor
inline constexpr std::size_t lastrun_size = 4;
// The layout letter writers store; readers refuse a smaller one.
inline constexpr char current_version = 's';

// How the value is stored.
enum class key_form {
  data,    // PrfWriteProfileData, exactly `size` bytes
  string,  // PrfWriteProfileString: the text and its NUL
};

// What the bytes mean to the program that reads them.
enum class key_value {
  number,     // int32 little-endian, signed (switches too: 0 off, else on)
  mask,       // flag_mask, uint32 little-endian (bit 31 = flag A0)
  character,  // one byte
  bytes,      // BRACKETS: left, right, NUL
  text,       // up to the first NUL (SYSDIR is a text in a 2048-byte block)
};

inline constexpr int no_code = -1;  // no "not defined" text: optional, or VERSION
inline constexpr int no_page = -1;

struct profile_key {
  const char* key;
  key_form form;
  key_value value;
  std::size_t size;    // data: bytes written; string: 0 (the text's length + 1)
  std::size_t buffer;  // every reader's buffer; a text fits when shorter by one
  int code;            // config_key_code, the row of its "not defined" text
  int page;            // editor notebook page
  bool optional;       // absent is no error: ARCTEST and the archive tools
};

inline constexpr std::size_t setting_key_count = 66;  // VERSION and the 65 settings

// VERSION and every setting key in the order the editor writes them.
extern const std::array<profile_key, setting_key_count> setting_keys;

// The row of `key` (exact spelling), or nullptr.
const profile_key* find_key(std::string_view key);

}  // namespace profile_keys
