// The installation and the installer's run from the language choice to
// INSTDIR.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config_sys.h"
#include "desktop_objects.h"
#include "install_dialogs.h"
#include "install_ids.h"
#include "install_values.h"
#include "os2base/files.h"
#include "os2base/profile.h"
#include "profilekeys/profile_key_table.h"
#include "package_copy.h"

namespace {

void box(const std::string& text, const char* title) {
  WinMessageBox(HWND_DESKTOP, 0, text.c_str(), title, 0, MB_OK | MB_WARNING);
}

// The user profile takes INSTDIR last of all; one that cannot be read is
// found before anything is written, and named with its line.
bool user_profile_usable() {
  ULONG size = 0;
  // The query is made for its side effect of reading the profile; the size is not looked at, so a
  // missing INSTDIR is no error. What went wrong is asked for right after.
  PrfQueryProfileSize(HINI_USERPROFILE, profile_keys::app_settings, profile_keys::key_instdir, &size);
  const os2::profile_fault fault = os2::last_profile_fault();
  if (fault.file.empty()) return true;
  // A line number above 0 points at a faulty line; otherwise the file as a whole could not be
  // read. The German sentence needs its verb after the name, hence the empty English tail.
  std::string text = fault.line > 0
                         ? chosen("Error in the user profile ", "Fehler im Benutzerprofil ") + fault.file +
                               chosen(", line ", ", Zeile ") + std::to_string(fault.line)
                         : chosen("Can't read the user profile ", "Kann das Benutzerprofil ") + fault.file +
                               chosen("", " nicht lesen");
  box(text + chosen(" !!\nAborting Installation !!", " !!\nInstallation wird abgebrochen !!"), "Error");
  return false;
}

}  // namespace

// Works through the steps in a fixed order: profile check, directory, package files, CONFIG.SYS,
// desktop, notice and finally INSTDIR. A step that fails returns install_failed at once, and what
// earlier steps wrote is not undone here. Desktop objects and the notice cannot stop the run.
int install_files() {
  install_values& v = installer();
  if (!user_profile_usable()) return install_failed;
  if (v.progress) WinSetDlgItemText(v.progress, ZI_PROG_DEST, v.destination.c_str());
  // An existing directory is accepted as it is, which an update relies on; creation is tried only
  // when there is none.
  if (!os2::is_directory(v.destination) && !os2::make_dir(v.destination)) {
    std::string text = chosen("Unable to create directory ", "Kann Verzeichnis ") + v.destination +
                       chosen("", " nicht erstellen");
    box(text, "Error");
    return install_failed;
  }
  // The result names what could not be copied and is empty on success. The second argument asks
  // for the German package.
  const std::string failed = copy_package(v.destination, !english(), v.update_only != 0);
  if (!failed.empty()) {
    box(chosen("Unable to copy ", "Kann ") + failed +
            chosen(" !!\nAborting Installation !!", " nicht kopieren !!\nInstallation wird abgebrochen !!"),
        "Error");
    return install_failed;
  }
  // The same switch picks the message and, below, whether the new copy replaces CONFIG.SYS or is
  // left beside it as config.znd.
  show_progress(v.config_sys_switch ? chosen("Updating CONFIG.SYS", "Aktualisiere CONFIG.SYS")
                                    : chosen("Generating CONFIG.ZND", "Erstelle CONFIG.ZND"));
  // update_config_sys has already shown its own error box, so none is added here.
  if (update_config_sys(v.temporary_directory, v.config_sys_switch != 0) != config_update::done)
    return install_failed;
  if (v.desktop_switch) create_desktop_objects();
  show_notice(english() ? "notice.eng" : "notice.ger");
  // Last, so that every other program finds the package only once it is
  // complete; before the done box, which must not claim an installation
  // the other programs cannot find.
  if (!PrfWriteProfileString(HINI_USERPROFILE, profile_keys::app_settings, profile_keys::key_instdir,
                             v.destination.c_str())) {
    box(chosen("Unable to record the installation directory in the user profile !!\n"
               "Aborting Installation !!",
               "Kann das Installationsverzeichnis nicht im Benutzerprofil eintragen !!\n"
               "Installation wird abgebrochen !!"),
        "Error");
    return install_failed;
  }
  box(chosen("Installation done !!\nPlease run ZNSetup to configure !!",
             "Installation beendet !!\nBitte starten Sie jetzt ZNSetup zum Konfigurieren !!"),
      "Done");
  // The message waits in the queue until installer_main reaches its loop, which then ends.
  WinPostMsg(v.progress, WM_QUIT, MPVOID, MPVOID);
  return 0;
}

// Leads from the language choice through the settings to install_files, then runs a message loop
// until WM_QUIT. The language has to come first, because it selects the progress and settings
// templates. The progress window is made before the settings dialog, whose cancel button posts to
// it.
int installer_main() {
  reset_installer();
  zpm_set_program_resources(installer_resources);
  install_values& v = installer();
  // With TMP already in the environment the CONFIG.SYS box starts unchecked and the directory is
  // prefilled; without it the box starts checked. A TMP that is set but empty counts as present.
  // The user can still change both in the settings dialog.
  if (const char* tmp = std::getenv("TMP")) {
    v.temporary_directory = tmp;
    v.config_sys_switch = 0;
  } else {
    v.config_sys_switch = 1;
  }
  HAB hab = WinInitialize(0);
  if (!hab) {
    // No message box can be shown before the window system and a message queue are there, so these
    // two failures go to stderr.
    std::fputs("Wininitialize failed !!\n", stderr);
    return install_failed;
  }
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  if (!hmq) {
    std::fputs("Can't create messagequeue !!\n", stderr);
    return install_failed;
  }
  // Any other result skips the installation and goes straight to the closing steps.
  if (WinDlgBox(HWND_DESKTOP, 0, language_dlg_proc, 0, ZI_DLG_LANGUAGE, nullptr) == 1) {
    v.progress = WinLoadDlg(HWND_DESKTOP, 0, progress_dlg_proc, 0,
                            english() ? ZI_DLG_PROGRESS_ENG : ZI_DLG_PROGRESS_DEU, nullptr);
    WinSendMsg(v.progress, WM_SETICON, MPFROMLONG(WinLoadPointer(HWND_DESKTOP, 0, ZI_ICON)), MPVOID);
    WinShowWindow(v.progress, TRUE);
    if (WinDlgBox(HWND_DESKTOP, 0, install_settings_dlg_proc, 0,
                  english() ? ZI_DLG_SETTINGS_ENG : ZI_DLG_SETTINGS_DEU, nullptr) == 1) {
      // A failed installation posts no WM_QUIT, so the loop below would go on waiting. This branch
      // therefore releases everything itself and returns.
      if (install_files() != 0) {
        WinDestroyWindow(v.progress);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
        return install_failed;
      }
    }
    // After a finished installation or a cancelled settings dialog WM_QUIT has been posted
    // already, so the loop only handles what is still queued before it.
    QMSG qmsg;
    while (WinGetMsg(hab, &qmsg, 0, 0, 0)) WinDispatchMsg(hab, &qmsg);
  }
  if (v.progress) WinDestroyWindow(v.progress);
  v.progress = 0;
  WinDestroyMsgQueue(hmq);
  return WinTerminate(hab);
}
