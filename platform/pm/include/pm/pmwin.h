// The window calls. Failures return 0 / FALSE (or the value the comment
// names) and leave a code for WinGetLastError.
#pragma once
#include "os2base/anchor.h"
#include "pm/pmconst.h"
#include "pm/pmcontrols.h"
#include "pm/pmtypes.h"
#include "pm/resources.h"

// Message queue. One per program. Fails (0) when there is no display to
// show windows on, unless the headless model was chosen (ZPM_HEADLESS=1).
HMQ WinCreateMsgQueue(HAB hab, LONG queue_size);
BOOL WinDestroyMsgQueue(HMQ hmq);
// Next message; FALSE when it is WM_QUIT.
BOOL WinGetMsg(HAB hab, PQMSG qmsg, HWND filter, ULONG first, ULONG last);
BOOL WinPeekMsg(HAB hab, PQMSG qmsg, HWND filter, ULONG first, ULONG last, ULONG remove);
MRESULT WinDispatchMsg(HAB hab, PQMSG qmsg);
// Posts to the window's queue; hwnd 0 posts to the program's queue.
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Calls the window's procedure now and returns its result; 0 for no window.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendDlgItemMsg(HWND dlg, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2);
ERRORID WinGetLastError(HAB hab);
constexpr ULONG PM_REMOVE = 1, PM_NOREMOVE = 0;

// Timers on the layer's clock (see zpm::test::advance_clock). Returns the
// timer id, 0 on failure.
ULONG WinStartTimer(HAB hab, HWND hwnd, ULONG id, ULONG timeout_ms);
BOOL WinStopTimer(HAB hab, HWND hwnd, ULONG id);

// Dialogs from templates of module hmod (0 = the program itself).
HWND WinLoadDlg(HWND parent, HWND owner, PFNWP proc, HMODULE hmod, ULONG id, PVOID create_params);
// Modal: returns the dismissal result, DID_ERROR when the dialog is missing.
ULONG WinDlgBox(HWND parent, HWND owner, PFNWP proc, HMODULE hmod, ULONG id, PVOID create_params);
ULONG WinProcessDlg(HWND dlg);
BOOL WinDismissDlg(HWND dlg, ULONG result);
MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinDestroyWindow(HWND hwnd);
HWND WinWindowFromID(HWND parent, ULONG id);
HWND WinQueryWindow(HWND hwnd, LONG cmd);
BOOL WinIsWindow(HAB hab, HWND hwnd);

// Text (code page 850 bytes), state, position.
BOOL WinSetWindowText(HWND hwnd, PCSZ text);
// Copies at most max_len-1 bytes and a NUL; returns the bytes copied.
LONG WinQueryWindowText(HWND hwnd, LONG max_len, PCH buffer);
LONG WinQueryWindowTextLength(HWND hwnd);
BOOL WinSetDlgItemText(HWND dlg, ULONG id, PCSZ text);
ULONG WinQueryDlgItemText(HWND dlg, ULONG id, LONG max_len, PSZ buffer);
BOOL WinSetDlgItemShort(HWND dlg, ULONG id, USHORT value, BOOL is_signed);
BOOL WinQueryDlgItemShort(HWND dlg, ULONG id, SHORT* result, BOOL is_signed);
BOOL WinEnableWindow(HWND hwnd, BOOL enable);
BOOL WinIsWindowEnabled(HWND hwnd);
BOOL WinShowWindow(HWND hwnd, BOOL show);
BOOL WinIsWindowVisible(HWND hwnd);
BOOL WinSetWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
BOOL WinQueryWindowPos(HWND hwnd, PSWP swp);
BOOL WinQueryWindowRect(HWND hwnd, PRECTL rect);
BOOL WinSetFocus(HWND desktop, HWND hwnd);
HWND WinQueryFocus(HWND desktop);
HWND WinQueryActiveWindow(HWND desktop);
LONG WinQuerySysValue(HWND desktop, LONG index);
inline BOOL WinEnableControl(HWND dlg, ULONG id, BOOL enable) {
  return WinEnableWindow(WinWindowFromID(dlg, id), enable);
}
inline BOOL WinIsControlEnabled(HWND dlg, ULONG id) {
  return WinIsWindowEnabled(WinWindowFromID(dlg, id));
}
inline USHORT WinCheckButton(HWND dlg, ULONG id, USHORT state) {
  return SHORT1FROMMR(WinSendDlgItemMsg(dlg, id, BM_SETCHECK, MPFROMSHORT(state), MPVOID));
}
inline USHORT WinQueryButtonCheckstate(HWND dlg, ULONG id) {
  return SHORT1FROMMR(WinSendDlgItemMsg(dlg, id, BM_QUERYCHECK, MPVOID, MPVOID));
}

// Window words: QWL_USER (4 bytes) and the frame words QWS_* (12..22);
// QWS_ID and QWL_STYLE read the id and the style.
BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG value);
ULONG WinQueryWindowULong(HWND hwnd, LONG index);
BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT value);
USHORT WinQueryWindowUShort(HWND hwnd, LONG index);
BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID value);
PVOID WinQueryWindowPtr(HWND hwnd, LONG index);

// Menus from module templates; the menu becomes the frame's FID_MENU.
HWND WinLoadMenu(HWND frame, HMODULE hmod, ULONG id);

// Icons from module resources (RT_POINTER); 0 when missing.
HPOINTER WinLoadPointer(HWND desktop, HMODULE hmod, ULONG id);
BOOL WinDestroyPointer(HPOINTER pointer);

// Switch list.
HSWITCH WinAddSwitchEntry(PSWCNTRL entry);
ULONG WinRemoveSwitchEntry(HSWITCH entry);

// Message box: the id of the button pressed, MBID_ERROR when it cannot be
// shown. Text lines break at '\n'.
ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ title, ULONG id, ULONG style);

// Standard file dialog: non-zero when it ran; the answer is in
// fild->lReturn (DID_OK / DID_CANCEL) and fild->szFullFile.
HWND WinFileDlg(HWND parent, HWND owner, PFILEDLG fild);

// Presentation space and text measuring.
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);
BOOL GpiQueryTextBox(HPS hps, LONG count, PCH text, LONG points, PPOINTL aptl);

// Help manager over help libraries in a text format of our own (code page
// 850), found by name (any letter case) beside the program, in the current
// directory or in a directory of $HELP:
//
//   # a comment line
//   :title ZNShell help
//   :panel 100 Main window
//   Lines of text up to the next :panel line.
struct HELPINIT {
  ULONG cb;
  ULONG ulReturnCode;
  PSZ pszTutorialName;
  PHELPTABLE phtHelpTable;       // a table, or PHELPTABLE_FROM_ID(id) of
  HMODULE hmodHelpTableModule;   // ... a RT_HELPTABLE in this module
  HMODULE hmodAccelActionBarModule;
  ULONG idAccelTable;
  ULONG idActionBar;
  PSZ pszHelpWindowTitle;
  ULONG fShowPanelId;
  PSZ pszHelpLibraryName;
};
using PHELPINIT = HELPINIT*;
constexpr ULONG CMIC_HIDE_PANEL_ID = 0, CMIC_SHOW_PANEL_ID = 1;
inline PHELPTABLE PHELPTABLE_FROM_ID(USHORT id) {
  return reinterpret_cast<PHELPTABLE>(static_cast<std::uintptr_t>(0xFFFF0000u | id));
}
// The help instance, 0 when the help library cannot be read.
HWND WinCreateHelpInstance(HAB hab, PHELPINIT init);
BOOL WinDestroyHelpInstance(HWND help);
BOOL WinAssociateHelpInstance(HWND help, HWND app);
HWND WinQueryHelpInstance(HWND app);
