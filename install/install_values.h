// The installer's program-wide values.
#pragma once
#include <string>
#include "pm/os2pm.h"

constexpr int language_english = 1;
constexpr int language_german = 2;
constexpr std::size_t install_path_size = 768;  // destination and TMP fields
constexpr int install_failed = 5;

struct install_values {
  int language = 0;                 // 1 English; anything else counts as German
  std::string destination;          // DOS form, at most 767 characters
  std::string temporary_directory;  // value of the new SET TMP= line
  int config_sys_switch = 0;        // swap the new copy in as CONFIG.SYS
  int update_only = 0;              // keep an existing ZARNO.INI
  int desktop_switch = 1;           // create the desktop objects
  HWND progress = 0;                // dialog 300 or 500
};

install_values& installer();
void reset_installer();

inline bool english() { return installer().language == language_english; }
// The text of the chosen language.
inline const char* chosen(const char* english_text, const char* german_text) {
  return english() ? english_text : german_text;
}
// Shows a text in item 304 of the progress window.
void show_progress(const char* text);
