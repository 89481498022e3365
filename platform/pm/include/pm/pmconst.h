// Window messages, window and frame styles and the other constants of the
// window layer (the values PM gives them).
#pragma once
#include "pm/pmtypes.h"

// Window messages.
constexpr ULONG WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_ENABLE = 0x0004,
                WM_SHOW = 0x0005, WM_MOVE = 0x0006, WM_SIZE = 0x0007, WM_ACTIVATE = 0x000D,
                WM_SETFOCUS = 0x000F, WM_COMMAND = 0x0020, WM_SYSCOMMAND = 0x0021, WM_HELP = 0x0022,
                WM_PAINT = 0x0023, WM_TIMER = 0x0024, WM_CLOSE = 0x0029, WM_QUIT = 0x002A,
                WM_CONTROL = 0x0030, WM_INITMENU = 0x0033, WM_INITDLG = 0x003B,
                WM_UPDATEFRAME = 0x0042, WM_SETICON = 0x0047, WM_QUERYICON = 0x0048,
                WM_ERASEBACKGROUND = 0x004F, WM_BUTTON1CLICK = 0x0073, WM_CHAR = 0x007A,
                WM_USER = 0x1000;

// Window styles.
constexpr ULONG WS_VISIBLE = 0x80000000u, WS_DISABLED = 0x40000000u, WS_CLIPCHILDREN = 0x20000000u,
                WS_CLIPSIBLINGS = 0x10000000u, WS_PARENTCLIP = 0x08000000u, WS_SAVEBITS = 0x04000000u,
                WS_SYNCPAINT = 0x02000000u, WS_MINIMIZED = 0x01000000u, WS_MAXIMIZED = 0x00800000u,
                WS_ANIMATE = 0x00400000u, WS_GROUP = 0x00010000u, WS_TABSTOP = 0x00020000u,
                WS_MULTISELECT = 0x00040000u;

// Frame creation flags (dialog templates) and frame styles.
constexpr ULONG FCF_TITLEBAR = 0x1, FCF_SYSMENU = 0x2, FCF_MENU = 0x4, FCF_SIZEBORDER = 0x8,
                FCF_MINBUTTON = 0x10, FCF_MAXBUTTON = 0x20, FCF_MINMAX = 0x30, FCF_VERTSCROLL = 0x40,
                FCF_HORZSCROLL = 0x80, FCF_DLGBORDER = 0x100, FCF_BORDER = 0x200,
                FCF_SHELLPOSITION = 0x400, FCF_TASKLIST = 0x800, FCF_NOBYTEALIGN = 0x1000,
                FCF_NOMOVEWITHOWNER = 0x2000, FCF_ICON = 0x4000, FCF_ACCELTABLE = 0x8000,
                FCF_SYSMODAL = 0x10000, FCF_SCREENALIGN = 0x20000, FCF_MOUSEALIGN = 0x40000,
                FCF_AUTOICON = 0x40000000;
// These name much the same features as the FCF_ flags but with other bits, so a creation mask has
// to be translated flag by flag. FCF_TASKLIST is 0x800, for example, while FS_TASKLIST is 0x8 and
// 0x800 means FS_SIZEBORDER here. Both families are plain ULONG, so the compiler accepts one in
// place of the other.
constexpr ULONG FS_ICON = 0x1, FS_ACCELTABLE = 0x2, FS_SHELLPOSITION = 0x4, FS_TASKLIST = 0x8,
                FS_NOBYTEALIGN = 0x10, FS_NOMOVEWITHOWNER = 0x20, FS_SYSMODAL = 0x40,
                FS_DLGBORDER = 0x80, FS_BORDER = 0x100, FS_SCREENALIGN = 0x200,
                FS_MOUSEALIGN = 0x400, FS_SIZEBORDER = 0x800, FS_AUTOICON = 0x1000;
// The value 0x1 is also FCF_TITLEBAR and FS_ICON; only the prefix tells which word a flag belongs
// to.
constexpr ULONG FF_FLASHWINDOW = 0x1;  // unused; kept so the family is recognisable

// Frame control ids.
constexpr USHORT FID_SYSMENU = 0x8002, FID_TITLEBAR = 0x8003, FID_MINMAX = 0x8004, FID_MENU = 0x8005,
                 FID_VERTSCROLL = 0x8006, FID_HORZSCROLL = 0x8007, FID_CLIENT = 0x8008;

// System commands.
constexpr USHORT SC_SIZE = 0x8000, SC_MOVE = 0x8001, SC_MINIMIZE = 0x8002, SC_MAXIMIZE = 0x8003,
                 SC_CLOSE = 0x8004, SC_NEXT = 0x8005, SC_APPMENU = 0x8006, SC_SYSMENU = 0x8007,
                 SC_RESTORE = 0x8008, SC_TASKMANAGER = 0x8011;

// WinSetWindowPos flags (also SWP.fl).
constexpr ULONG SWP_SIZE = 0x1, SWP_MOVE = 0x2, SWP_ZORDER = 0x4, SWP_SHOW = 0x8, SWP_HIDE = 0x10,
                SWP_NOREDRAW = 0x20, SWP_NOADJUST = 0x40, SWP_ACTIVATE = 0x80,
                SWP_DEACTIVATE = 0x100, SWP_MINIMIZE = 0x400, SWP_MAXIMIZE = 0x800,
                SWP_RESTORE = 0x1000;

// WinQueryWindow.
constexpr LONG QW_NEXT = 0, QW_PREV = 1, QW_TOP = 2, QW_BOTTOM = 3, QW_OWNER = 4, QW_PARENT = 5,
               QW_FRAMEOWNER = 7;

// Window words: QWL_USER is the program's; the frame's restore words.
constexpr LONG QWL_USER = 0, QWS_ID = -1, QWL_STYLE = -2;
// The offsets rise in steps of two because each word holds 16 bits: a position or size must fit
// that range to survive being stored. The first four keep the restored position and size, the last
// two the minimized position.
constexpr LONG QWS_XRESTORE = 12, QWS_YRESTORE = 14, QWS_CXRESTORE = 16, QWS_CYRESTORE = 18,
               QWS_XMINIMIZE = 20, QWS_YMINIMIZE = 22;

// Keys: WM_CHAR flags (low word of mp1) and virtual keys (high word of mp2).
constexpr USHORT KC_CHAR = 0x1, KC_VIRTUALKEY = 0x2, KC_SCANCODE = 0x4, KC_SHIFT = 0x8,
                 KC_CTRL = 0x10, KC_ALT = 0x20, KC_KEYUP = 0x40;
// These codes are a numbering of their own, not characters: 0x08 is VK_NEWLINE here, while it is
// backspace in ASCII. They count only when KC_VIRTUALKEY is set in the flags. VK_NEWLINE is the
// main Enter key and VK_ENTER the one on the numeric keypad, so code that waits for Enter has to
// check both. Function keys run on from VK_F1, which puts F10 at 0x20 + 9 = 0x29.
constexpr USHORT VK_BACKSPACE = 0x05, VK_TAB = 0x06, VK_BACKTAB = 0x07, VK_NEWLINE = 0x08,
                 VK_ESC = 0x0F, VK_SPACE = 0x10, VK_PAGEUP = 0x11, VK_PAGEDOWN = 0x12,
                 VK_END = 0x13, VK_HOME = 0x14, VK_LEFT = 0x15, VK_UP = 0x16, VK_RIGHT = 0x17,
                 VK_DOWN = 0x18, VK_INSERT = 0x1A, VK_DELETE = 0x1B, VK_ENTER = 0x1E,
                 VK_F1 = 0x20, VK_F2 = 0x21, VK_F3 = 0x22, VK_F4 = 0x23, VK_F5 = 0x24,
                 VK_F10 = 0x29, VK_F12 = 0x2B;

// Command sources (low word of WM_COMMAND's mp2).
constexpr USHORT CMDSRC_OTHER = 0, CMDSRC_PUSHBUTTON = 1, CMDSRC_MENU = 2, CMDSRC_ACCELERATOR = 3,
                 CMDSRC_FILEDLG = 5;

// Dialog results.
constexpr USHORT DID_OK = 1, DID_CANCEL = 2, DID_ERROR = 0xFFFF;

// Message boxes.
constexpr ULONG MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_RETRYCANCEL = 0x2, MB_ABORTRETRYIGNORE = 0x3,
                MB_YESNO = 0x4, MB_YESNOCANCEL = 0x5, MB_CANCEL = 0x6, MB_ENTER = 0x7,
                MB_ENTERCANCEL = 0x8;
// System pointers (WinQuerySysPointer); the message boxes' icons.
constexpr LONG SPTR_ICONINFORMATION = 11, SPTR_ICONQUESTION = 12, SPTR_ICONERROR = 13,
               SPTR_ICONWARNING = 14;
// The icon is a number held in the bits 0x70, not a set of flags: MB_INFORMATION, 0x30, has the
// bits of both MB_QUERY and MB_WARNING. Mask with 0x70 and compare; testing a single bit would
// take an information box for a question. Names with the same value are aliases, so a switch can
// list only one of each group.
constexpr ULONG MB_NOICON = 0x0, MB_ICONQUESTION = 0x10, MB_QUERY = 0x10, MB_ICONEXCLAMATION = 0x20,
                MB_WARNING = 0x20, MB_CUAWARNING = 0x20, MB_ICONASTERISK = 0x30,
                MB_INFORMATION = 0x30, MB_ICONHAND = 0x40, MB_ERROR = 0x40, MB_CRITICAL = 0x40,
                MB_CUACRITICAL = 0x40;
// The default button is likewise a small field, with zero for the first button, and MB_APPLMODAL
// is just the absence of MB_SYSTEMMODAL; neither zero can be found with a bit test. MB_YESNO |
// MB_ICONQUESTION | MB_DEFBUTTON2 gives 0x4 + 0x10 + 0x100 = 0x114, and masking with 0xF, 0x70 and
// 0x300 takes the three choices apart again.
constexpr ULONG MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
                MB_APPLMODAL = 0x0, MB_SYSTEMMODAL = 0x1000, MB_HELP = 0x2000, MB_MOVEABLE = 0x4000;
// Answers have to be compared by name, never tested for truth: MBID_NO is 7 and MBID_ERROR is
// 0xFFFF, both non-zero. As a USHORT the error value is 65535, so comparing it with -1 fails. OK,
// cancel and error have the same values as DID_OK, DID_CANCEL and DID_ERROR.
constexpr USHORT MBID_OK = 1, MBID_CANCEL = 2, MBID_ABORT = 3, MBID_RETRY = 4, MBID_IGNORE = 5,
                 MBID_YES = 6, MBID_NO = 7, MBID_HELP = 8, MBID_ENTER = 9, MBID_ERROR = 0xFFFF;

// Standard file dialog.
constexpr ULONG FDS_CENTER = 0x1, FDS_CUSTOM = 0x2, FDS_FILTERUNION = 0x4, FDS_HELPBUTTON = 0x8,
                FDS_APPLYBUTTON = 0x10, FDS_PRELOAD_VOLINFO = 0x20, FDS_MODELESS = 0x40,
                FDS_INCLUDE_EAS = 0x80, FDS_OPEN_DIALOG = 0x100, FDS_SAVEAS_DIALOG = 0x200,
                FDS_MULTIPLESEL = 0x400, FDS_ENABLEFILELB = 0x800;

// Help manager messages.
constexpr ULONG HM_DISMISS_WINDOW = 0x0221, HM_DISPLAY_HELP = 0x0222, HM_EXT_HELP = 0x0223,
                HM_GENERAL_HELP = 0x0223, HM_SET_ACTIVE_WINDOW = 0x0224,
                HM_SET_HELP_WINDOW_TITLE = 0x0227, HM_HELP_INDEX = 0x022A,
                HM_HELP_CONTENTS = 0x022B, HM_KEYS_HELP = 0x022C;
// Sent as the second parameter of HM_DISPLAY_HELP, to say whether the first one holds a panel's
// number or points to its name.
constexpr ULONG HM_RESOURCEID = 0, HM_PANELNAME = 1;

// Switch list.
constexpr ULONG SWL_INVISIBLE = 0x01, SWL_GRAYED = 0x02, SWL_VISIBLE = 0x04;
// These belong in SWCNTRL's fbJump, the three above in uchVisibility. The values overlap, 0x02
// being both SWL_GRAYED and SWL_JUMPABLE, so a mix-up compiles without notice. SWL_NOTJUMPABLE is
// non-zero, so fbJump has to be compared, not tested for truth.
constexpr ULONG SWL_NOTJUMPABLE = 0x01, SWL_JUMPABLE = 0x02;

// WinQuerySysValue.
constexpr LONG SV_CXSCREEN = 20, SV_CYSCREEN = 21, SV_CXICON = 11, SV_CYICON = 12;

// GpiQueryTextBox points.
constexpr LONG TXTBOX_TOPLEFT = 0, TXTBOX_BOTTOMLEFT = 1, TXTBOX_TOPRIGHT = 2,
               TXTBOX_BOTTOMRIGHT = 3, TXTBOX_CONCAT = 4, TXTBOX_COUNT = 5;

// WinGetLastError codes (low word; the high word is the severity).
constexpr ERRORID PMERR_INVALID_HWND = 0x1001, PMERR_INVALID_HMQ = 0x1002,
                  PMERR_PARAMETER_OUT_OF_RANGE = 0x1003, PMERR_RESOURCE_NOT_FOUND = 0x100A,
                  PMERR_NO_MSG_QUEUE = 0x1030, PMERR_NOT_IN_A_PM_SESSION = 0x1051;
