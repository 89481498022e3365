/*
 * Moves the shell's preferences between the profile and memory and runs the dialog that edits
 * them. An integer key that is absent or has the wrong size leaves the struct's present value
 * alone, so the struct's initial values serve as defaults. The dialog is filled from
 * shell().preferences, and OK copies its fields back there before all the keys are written.
 */
#include "preferences.h"

#include <algorithm>
#include <cstring>

#include "pmsupport/pm_program.h"
#include "settings_io.h"
#include "shell_state.h"
#include "shl_res.h"

namespace {

// Reads into a local first: value changes only if the key exists and its data is exactly four
// bytes. Otherwise the earlier value stays, such as save_pos = 1.
void read_int(HINI profile, const char* key, std::int32_t& value) {
  std::int32_t stored = 0;
  ULONG size = sizeof stored;
  if (PrfQueryProfileData(profile, shell_application, key, &stored, &size) && size == sizeof stored)
    value = stored;
}

// The stored block need not hold a terminator, since strnlen stops at the first zero or at the
// bound. A full block of 128 bytes gives at most 127 characters; 20 bytes without a zero give all
// 20.
std::string def_sets_block_text(const char* block, ULONG size) {
  return std::string(block, strnlen(block, size < def_sets_size ? size : def_sets_size - 1));
}

}  // namespace

void read_preferences(HINI profile, shell_preferences& p) {
  read_int(profile, "Log", p.log);
  read_int(profile, "Show_Exec", p.show_exec);
  read_int(profile, "Save_Pos", p.save_pos);
  char block[def_sets_size] = {};
  ULONG size = sizeof block;
  if (PrfQueryProfileData(profile, shell_application, "Def-Sets", block, &size)) {
    p.def_sets = def_sets_block_text(block, size);
  } else {
    p.def_sets.clear();
    char empty[def_sets_size] = {};
    PrfWriteProfileData(profile, shell_application, "Def-Sets", empty, sizeof empty);
  }
}

bool write_preferences(const shell_preferences& p) {
  HINI profile = PrfOpenProfile(pm_program().hab, settings_profile_path().c_str());
  if (!profile) return false;
  char block[def_sets_size] = {};
  // The zeroed block and the limit of 127 copied bytes leave at least one zero at the end, so the
  // stored text is terminated whatever the length of def_sets.
  std::memcpy(block, p.def_sets.data(), std::min(p.def_sets.size(), def_sets_size - 1));
  PrfWriteProfileData(profile, shell_application, "Def-Sets", block, sizeof block);
  PrfWriteProfileData(profile, shell_application, "Log", &p.log, sizeof p.log);
  PrfWriteProfileData(profile, shell_application, "Show_Exec", &p.show_exec, sizeof p.show_exec);
  PrfWriteProfileData(profile, shell_application, "Save_Pos", &p.save_pos, sizeof p.save_pos);
  PrfCloseProfile(profile);
  return true;
}

MRESULT EXPENTRY shell_settings_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  shell_preferences& p = shell().preferences;
  switch (msg) {
    case WM_INITDLG:
      WinCheckButton(hwnd, SHL_ST_LOG, p.log ? 1 : 0);
      WinCheckButton(hwnd, SHL_ST_SHOW, p.show_exec ? 1 : 0);
      WinCheckButton(hwnd, SHL_ST_SAVEPOS, p.save_pos ? 1 : 0);
      WinSendDlgItemMsg(hwnd, SHL_ST_DEFAULT, EM_SETTEXTLIMIT, MPFROMSHORT(def_sets_size), MPVOID);
      WinSetDlgItemText(hwnd, SHL_ST_DEFAULT, p.def_sets.c_str());
      // FALSE tells the dialog manager that the focus was not moved here, so it sets the initial
      // focus itself.
      return MRFROMLONG(FALSE);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case SHL_ST_SELECT: {
          std::string name = ask_load_file(hwnd);
          // A name that does not fit the stored block is refused, never cut.
          if (!name.empty() && name.size() < def_sets_size) {
            p.def_sets = name;
            WinSetDlgItemText(hwnd, SHL_ST_DEFAULT, name.c_str());
          }
          break;
        }
        case SHL_ST_CLEAR:
          p.def_sets.clear();
          WinSetDlgItemText(hwnd, SHL_ST_DEFAULT, "");
          break;
        case DID_OK: {
          // A check state other than 0 is folded to 1, so the stored numbers stay 0 or 1.
          p.log = WinQueryButtonCheckstate(hwnd, SHL_ST_LOG) ? 1 : 0;
          p.show_exec = WinQueryButtonCheckstate(hwnd, SHL_ST_SHOW) ? 1 : 0;
          p.save_pos = WinQueryButtonCheckstate(hwnd, SHL_ST_SAVEPOS) ? 1 : 0;
          char text[def_sets_size] = {};
          WinQueryDlgItemText(hwnd, SHL_ST_DEFAULT, sizeof text, text);
          p.def_sets = text;
          write_preferences(p);
          WinDismissDlg(hwnd, DID_OK);
          break;
        }
        case DID_CANCEL:
          WinDismissDlg(hwnd, DID_CANCEL);
          break;
        default:
          return shell_dlg_default(hwnd, msg, mp1, mp2);
      }
      return MRFROMLONG(0);
    default:
      return shell_dlg_default(hwnd, msg, mp1, mp2);
  }
}
