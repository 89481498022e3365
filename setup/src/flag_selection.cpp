#include "flag_selection.h"

#include "pmsupport/pm_program.h"
#include "stp_res.h"

flag_choice& current_flag_choice() {
  static flag_choice choice;
  return choice;
}

namespace {

void show_choice(HWND dlg, const flag_choice& choice) {
  WinCheckButton(dlg, STP_FL_COMBINE, choice.combine ? 1 : 0);
  for (unsigned bit = 0; bit < 32; ++bit)
    WinCheckButton(dlg, stp_flag_box_id(bit), (choice.mask >> bit) & 1u);
}

flag_choice read_choice(HWND dlg) {
  flag_choice choice;
  choice.combine = WinQueryButtonCheckstate(dlg, STP_FL_COMBINE) ? 1 : 0;
  for (unsigned bit = 0; bit < 32; ++bit)
    if (WinQueryButtonCheckstate(dlg, stp_flag_box_id(bit))) choice.mask |= 1u << bit;
  return choice;
}

void extended_help() {
  if (HWND help = pm_program().help) WinSendMsg(help, HM_EXT_HELP, MPVOID, MPVOID);
}

}  // namespace

MRESULT EXPENTRY flag_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      show_choice(hwnd, current_flag_choice());
      return MRFROMLONG(FALSE);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          current_flag_choice() = read_choice(hwnd);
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
