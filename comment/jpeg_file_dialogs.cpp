/*
 * Runs the platform's file dialog for choosing a picture and for naming a new one. Both entry
 * points share one routine and differ in mode, texts and whether the current file's base name is
 * offered. That routine moves the program's drive and directory to the current file's place, as
 * the dialog starts from there, and sets both back before it works out the result.
 */
#include "jpeg_file_dialogs.h"

#include <cctype>
#include <cstring>

#include "main_dialog_fields.h"
#include "os2base/drives.h"
#include "zncom_values.h"

namespace {

struct dos_name {
  char drive = 0;     // upper case, 0 when none given
  std::string dir;    // without the drive, no trailing separator but "\" for the root
  std::string base;   // name without the extension
};

// Takes either separator: "d:\PICS\CAT.JPG" gives drive 'D', dir "\PICS" and base "CAT". Only the
// last dot splits, so "a.b.jpg" has the base "a.b".
dos_name split(const std::string& path) {
  dos_name parts;
  std::string rest = path;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    parts.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    rest.erase(0, 2);
  }
  const auto slash = rest.find_last_of("\\/");
  std::string name = rest;
  if (slash != std::string::npos) {
    // The root keeps its separator, because an empty dir means that the path named none.
    parts.dir = slash == 0 ? rest.substr(0, 1) : rest.substr(0, slash);
    name = rest.substr(slash + 1);
  }
  const auto dot = name.find_last_of('.');
  parts.base = dot == std::string::npos ? name : name.substr(0, dot);
  return parts;
}

// The file dialog of the platform, started where the current file lies.
void run_file_dialog(HWND owner, std::string& result, ULONG mode, const char* title,
                     const char* ok_button, bool preset_base) {
  const char start_drive = os2::current_drive();
  const std::string start_dir = os2::current_dir();
  const std::string& current = zncom().current_file;
  std::string preset = "*.jpg";
  if (!current.empty()) {
    const dos_name parts = split(current);
    // The drive goes first: parts.dir carries no drive letter, so it applies to the drive that is
    // current.
    os2::set_current_drive(parts.drive != 0 ? parts.drive : start_drive);
    if (!parts.dir.empty()) os2::set_current_dir(parts.dir);
    if (preset_base && !parts.base.empty()) preset = parts.base + ".";
  }

  FILEDLG dialog{};
  dialog.cbSize = sizeof dialog;
  dialog.fl = FDS_CENTER | FDS_HELPBUTTON | mode;
  // The dialog structure takes pointers to writable text, so these copies must live until
  // WinFileDlg returns.
  std::string title_text = title;
  std::string ok_text = ok_button;
  dialog.pszTitle = title_text.data();
  dialog.pszOKButton = ok_text.data();
  // The structure starts zeroed and the last byte is left out of the copy, so a cut name still
  // ends in NUL.
  std::strncpy(dialog.szFullFile, preset.c_str(), sizeof dialog.szFullFile - 1);
  const bool ran = WinFileDlg(HWND_DESKTOP, owner, &dialog) != NULLHANDLE;

  os2::set_current_drive(start_drive);
  os2::set_current_dir(start_dir);
  result = ran && dialog.lReturn == DID_OK ? full_file_name(dialog.szFullFile) : std::string();
}

}  // namespace

void select_jpeg_file(HWND owner, std::string& result) {
  run_file_dialog(owner, result, FDS_OPEN_DIALOG, "Select JPEG-File", "Select", true);
}

void save_as_jpeg_file(HWND owner, std::string& result) {
  run_file_dialog(owner, result, FDS_SAVEAS_DIALOG, "Save as JPEG-File", "Save", false);
}
