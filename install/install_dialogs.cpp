/*
 * Runs the installer's dialogs and moves their answers into the shared installer() values. The
 * language dialog sets the language that later texts and templates depend on, and the settings
 * dialog shows the current values and writes them back when the installation is started. Both
 * report 1 for going on, the result installer_main tests for. The progress window only turns its
 * closing into WM_QUIT, while show_notice hands its text to the notice dialog through a file-wide
 * pointer.
 */
#include "install_dialogs.h"

#include <string>

#include "install_ids.h"
#include "install_values.h"
#include "os2base/files.h"
#include "os2base/profile.h"
#include "pmres/box_labels.h"
#include "profilekeys/profile_key_table.h"

namespace {

// The buffer starts zeroed, so a failed query yields an empty string; longer text is cut to
// install_path_size - 1 characters.
std::string field_text(HWND dlg, USHORT id) {
  char buffer[install_path_size] = {};
  WinQueryDlgItemText(dlg, id, sizeof buffer, buffer);
  return buffer;
}

// The notice's text while its dialog opens.
const std::string* notice_text = nullptr;

// From the choice on, the boxes' buttons speak the chosen language.
void choose_language(int language) {
  // Stored before the dialog is dismissed, because installer_main picks the next templates by
  // english() as soon as it returns.
  installer().language = language;
  zpm_set_box_labels(&pmres::box_labels(language != language_english));
}

}  // namespace

MRESULT EXPENTRY language_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case ZI_LANG_ENGLISH:
          choose_language(language_english);
          WinDismissDlg(hwnd, 1);
          break;
        case ZI_LANG_GERMAN:
          choose_language(language_german);
          WinDismissDlg(hwnd, 1);
          break;
        case DID_CANCEL:
          // Cancelling asks the message queue to quit, whereas closing the window dismisses the
          // dialog with 2. Neither gives the 1 that starts the installation.
          WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
          break;
        default:
          break;
      }
      return MRFROMLONG(0);
    case WM_CLOSE:
      WinDismissDlg(hwnd, 2);
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

MRESULT EXPENTRY progress_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CLOSE) {
    // The window is not destroyed here: WM_QUIT ends the message loop in installer_main, which
    // destroys the window itself.
    WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
    return MRFROMLONG(0);
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT EXPENTRY install_settings_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  install_values& v = installer();
  switch (msg) {
    case WM_INITDLG: {
      char instdir[install_path_size] = {};
      // One byte less than the zeroed buffer, so that a NUL is left even when the stored value
      // fills it.
      ULONG size = sizeof instdir - 1;
      if (PrfQueryProfileData(HINI_USERPROFILE, profile_keys::app_settings,
                              profile_keys::key_instdir, instdir, &size)) {
        v.destination = instdir;
        // A recorded INSTDIR means the package was installed before, so its directory is offered
        // again and the update box starts checked.
        v.update_only = 1;
      } else {
        v.destination.clear();
      }
      WinSendDlgItemMsg(hwnd, ZI_SET_DEST, EM_SETTEXTLIMIT, MPFROMSHORT(install_path_size), MPVOID);
      WinSetDlgItemText(hwnd, ZI_SET_DEST, v.destination.c_str());
      // Starts checked whatever desktop_switch holds; the value is only taken over at the start
      // button.
      WinCheckButton(hwnd, ZI_SET_DESKTOP, 1);
      WinSendDlgItemMsg(hwnd, ZI_SET_TMP, EM_SETTEXTLIMIT, MPFROMSHORT(install_path_size), MPVOID);
      WinCheckButton(hwnd, ZI_SET_CONFIG, v.config_sys_switch ? 1 : 0);
      WinSetDlgItemText(hwnd, ZI_SET_TMP, v.temporary_directory.c_str());
      WinCheckButton(hwnd, ZI_SET_UPDATE, v.update_only ? 1 : 0);
      // FALSE tells the dialog manager that the focus was not moved, so it sets its own default.
      return MRFROMLONG(FALSE);
    }
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case ZI_SET_START:
          // All fields are read before the dismissal, while the controls still exist;
          // install_files works from these values alone.
          v.destination = field_text(hwnd, ZI_SET_DEST);
          v.temporary_directory = field_text(hwnd, ZI_SET_TMP);
          v.config_sys_switch = WinQueryButtonCheckstate(hwnd, ZI_SET_CONFIG) ? 1 : 0;
          v.update_only = WinQueryButtonCheckstate(hwnd, ZI_SET_UPDATE) ? 1 : 0;
          v.desktop_switch = WinQueryButtonCheckstate(hwnd, ZI_SET_DESKTOP) ? 1 : 0;
          WinDismissDlg(hwnd, 1);
          break;
        case DID_CANCEL:
          WinDismissDlg(hwnd, 2);
          // installer_main enters its message loop even after a cancelled dialog, and this message
          // is what ends it.
          WinPostMsg(v.progress, WM_QUIT, MPVOID, MPVOID);
          break;
        default:
          break;
      }
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

MRESULT EXPENTRY notice_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // The text is used once: the pointer is cleared as soon as the field has its copy, and later
  // messages go to the default procedure.
  if (msg == WM_INITDLG && notice_text) {
    WinSetDlgItemText(hwnd, ZI_NOTICE_TEXT, notice_text->c_str());
    notice_text = nullptr;
    return MRFROMLONG(FALSE);
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void show_notice(const char* file_name) {
  std::string bytes;
  // A notice that is absent or cannot be read is passed over silently; it does not stop the
  // installation.
  if (!os2::query_file_info(file_name).exists || !os2::read_file(file_name, bytes)) return;
  // Read as text: CR LF line ends become plain ones.
  std::string text;
  // Only a CR directly before an LF is dropped: "a\r\nb\rc" becomes "a\nb\rc".
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) text += bytes[i];
  // The pointer may refer to a local string because WinDlgBox returns only when the dialog is
  // over. It is cleared again afterwards in case the dialog never opened.
  notice_text = &text;
  WinDlgBox(HWND_DESKTOP, 0, notice_dlg_proc, 0, ZI_DLG_NOTICE, nullptr);
  notice_text = nullptr;
}
