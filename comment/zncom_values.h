// The comment editor's program-wide values (the support module keeps the
// anchor block, the language library, INSTDIR, the help instance and the
// changed flag in pm_program()).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "pm/os2pm.h"

inline constexpr std::size_t current_file_limit = 999;    // characters of a file name
inline constexpr std::size_t comment_buffer = 2500;       // bytes of the comment text
inline constexpr std::size_t viewer_block = 1000;         // bytes of the stored VIEWER

struct zncom_values {
  HMQ queue = 0;
  std::string tmp_dir;       // TMP's directory in DOS form (os2::tmp_dos_dir)
  std::string current_file;  // the JPEG being edited
  std::string shown_file;    // the file field 104 shows, file system bytes
  std::string comment;       // the comment shown and saved
  // What loading put into the comment field, and the comment segment it
  // came from as the picture stores it (none when the picture has none):
  // a field nobody edited is written back as those bytes.
  std::string shown_comment;
  std::optional<std::string> stored_comment;
  std::string viewer;        // VIEWER
  std::int32_t save_pos = 1; // Save_Pos
  HWND main_dialog = 0;
};

zncom_values& zncom();
