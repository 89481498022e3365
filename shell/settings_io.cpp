/*
 * Asks for settings file names and moves whole records between disk and shell().options. Writing
 * uses the options as they stand, so the page controls must have been read into them beforehand.
 * Reading goes the other way and refreshes the controls once the record has been applied.
 */
#include "settings_io.h"

#include <cstring>

#include "notebook_values.h"
#include "os2base/files.h"
#include "settings_file.h"
#include "shell_state.h"
#include "shl_res.h"

namespace {

// The result is empty both when the dialog could not be run and when it ended with something other
// than OK.
std::string ask_file(HWND owner, ULONG kind, const char* title) {
  FILEDLG fd{};
  fd.cbSize = sizeof fd;
  fd.fl = FDS_CENTER | FDS_HELPBUTTON | kind;
  fd.pszTitle = const_cast<PSZ>(title);
  std::strcpy(fd.szFullFile, "*.zns");
  if (!WinFileDlg(HWND_DESKTOP, owner, &fd) || fd.lReturn != DID_OK) return "";
  return fd.szFullFile;
}

}  // namespace

std::string ask_load_file(HWND owner) {
  return ask_file(owner, FDS_OPEN_DIALOG, "Load ZNShell-Settings");
}

std::string ask_save_file(HWND owner) {
  std::string name = ask_file(owner, FDS_SAVEAS_DIALOG, "Save ZNShell-Settings");
  // The Load dialog lists *.zns: a name typed without an extension gets it.
  const std::size_t base = name.find_last_of("\\/:") + 1;  // 0 when there is no separator
  // The search starts after the last separator, so a dot in a directory does not count:
  // D:\v1.2\plain gets the extension, weekly.set keeps its own.
  if (!name.empty() && name.find('.', base) == std::string::npos) name += ".zns";
  return name;
}

bool write_settings_file(const std::string& name) {
  if (os2::query_file_info(name).exists && owr_msg(name.c_str()) == MBID_NO) return false;
  // Replaced as a whole, so a failed write never leaves half a record.
  if (!os2::write_file(name, to_text_form(settings_record(shell().options)))) {
    werror_msg(name.c_str());
    return false;
  }
  return true;
}

bool read_settings_file(const std::string& name) {
  std::string bytes;
  if (!os2::read_file(name, bytes)) {
    load_msg(name.c_str());
    return false;
  }
  switch (apply_settings_record(from_text_form(bytes), shell().options)) {
    case settings_load::too_short:
      load_msg(name.c_str());
      return false;
    case settings_load::old_version:
      oldset_msg();
      return false;
    case settings_load::applied:
      break;
  }
  // Reached only after a record was applied; a refused file leaves the controls as they were.
  values_to_controls();
  return true;
}
