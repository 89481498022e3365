// Dialog 1500: the editor's own configuration, one switch written at once.
#include <cstdint>

#include "editor_state.h"
#include "main_window.h"
#include "pmsupport/window_position.h"
#include "stp_res.h"

namespace {

void write_save_pos(std::int32_t value) {
  const std::string path = settings_profile_path();
  HINI profile = PrfOpenProfile(pm_program().hab, path.c_str());
  if (!profile) return;
  const std::uint32_t v = static_cast<std::uint32_t>(value);
  const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                  static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  PrfWriteProfileData(profile, pm_program().constants->application, key_save_pos, bytes, sizeof bytes);
  PrfCloseProfile(profile);
}

void extended_help() {
  if (HWND help = pm_program().help) WinSendMsg(help, HM_EXT_HELP, MPVOID, MPVOID);
}

}  // namespace

MRESULT EXPENTRY options_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      WinCheckButton(hwnd, STP_ST_SAVEPOS, editor().save_pos ? 1 : 0);
      return MRFROMLONG(FALSE);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          editor().save_pos = WinQueryButtonCheckstate(hwnd, STP_ST_SAVEPOS) ? 1 : 0;
          write_save_pos(editor().save_pos);
          WinDismissDlg(hwnd, DID_OK);
          break;
        case DID_CANCEL: WinDismissDlg(hwnd, DID_CANCEL); break;
        case STP_ID_HELP: extended_help(); break;
        default: break;
      }
      return MRFROMLONG(0);
    case WM_HELP:
      extended_help();
      return MRFROMLONG(0);
    default: return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
