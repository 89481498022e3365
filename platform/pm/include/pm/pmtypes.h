// Handles, records and message-parameter helpers of the Presentation
// Manager stand-in, in the shape PM programs expect them.
#pragma once
#include <cstdint>
#include "os2base/os2def.h"

#ifndef EXPENTRY
#define EXPENTRY
#endif

using HWND = ULONG;        // 0 = no window
using HMQ = ULONG;         // message queue: non-zero once created
using HPS = ULONG;         // presentation space
using HPOINTER = ULONG;    // icon / pointer, 0 = none
using HSWITCH = ULONG;     // switch-list entry
using HPROGRAM = ULONG;
using PID = ULONG;
using ERRORID = ULONG;
using CHAR = char;
using PCH = char*;
using PSWP = struct _SWP*;
using MPARAM = void*;
using MRESULT = void*;
using PFNWP = MRESULT (*)(HWND, ULONG, MPARAM, MPARAM);

// Handles are plain numbers, so the compiler does not tell a window from a queue or a pointer. The
// values 0 to 4 have fixed meanings, and a real window's handle must not be one of them.
constexpr HWND NULLHANDLE = 0;
constexpr HWND HWND_DESKTOP = 1;
constexpr HWND HWND_OBJECT = 2;
// HWND_TOP and HWND_BOTTOM are places in the stacking order, used where a window to insert behind
// is asked for.
constexpr HWND HWND_TOP = 3;
constexpr HWND HWND_BOTTOM = 4;
// Counts the terminating zero, so a path in such a buffer has at most 259 characters.
constexpr ULONG CCHMAXPATH = 260;
constexpr ULONG MAXNAMEL = 60;

// Message parameters carry 32 bits of data in a pointer-sized slot.
constexpr MPARAM MPVOID = nullptr;
// Going through uintptr_t fills the upper half of a 64-bit slot with zeros. A negative number
// comes back from LONGFROMMP as a large unsigned one and needs a cast to LONG.
inline MPARAM MPFROMLONG(ULONG l) { return reinterpret_cast<MPARAM>(static_cast<std::uintptr_t>(l)); }
inline MPARAM MPFROMSHORT(USHORT s) { return MPFROMLONG(s); }
// The low half goes in first: 5 and 2 give 0x00020005, from which SHORT1FROMMP reads 5 and
// SHORT2FROMMP 2. Widening before the shift keeps a high half of 0x8000 or more out of the sign
// bit of an int.
inline MPARAM MPFROM2SHORT(USHORT lo, USHORT hi) { return MPFROMLONG(static_cast<ULONG>(lo) | (static_cast<ULONG>(hi) << 16)); }
inline MPARAM MPFROMHWND(HWND h) { return MPFROMLONG(h); }
// Keeps the pointer's full width, so it must be read back with PVOIDFROMMP; LONGFROMMP would cut a
// 64-bit address to 32 bits.
inline MPARAM MPFROMP(const void* p) { return const_cast<void*>(p); }
inline MPARAM MPFROMCHAR(UCHAR c) { return MPFROMLONG(c); }
// Read back with SHORT1FROMMP, CHAR3FROMMP and CHAR4FROMMP: 0x1234, 0x56 and 0x78 are packed as
// 0x78561234.
inline MPARAM MPFROMSH2CH(USHORT s, UCHAR c1, UCHAR c2) {
  return MPFROMLONG(static_cast<ULONG>(s) | (static_cast<ULONG>(c1) << 16) | (static_cast<ULONG>(c2) << 24));
}
inline ULONG LONGFROMMP(MPARAM mp) { return static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(mp)); }
inline USHORT SHORT1FROMMP(MPARAM mp) { return static_cast<USHORT>(LONGFROMMP(mp) & 0xFFFF); }
inline USHORT SHORT2FROMMP(MPARAM mp) { return static_cast<USHORT>(LONGFROMMP(mp) >> 16); }
inline UCHAR CHAR1FROMMP(MPARAM mp) { return static_cast<UCHAR>(LONGFROMMP(mp) & 0xFF); }
inline UCHAR CHAR3FROMMP(MPARAM mp) { return static_cast<UCHAR>((LONGFROMMP(mp) >> 16) & 0xFF); }
inline UCHAR CHAR4FROMMP(MPARAM mp) { return static_cast<UCHAR>(LONGFROMMP(mp) >> 24); }
inline HWND HWNDFROMMP(MPARAM mp) { return LONGFROMMP(mp); }
inline void* PVOIDFROMMP(MPARAM mp) { return mp; }
inline MRESULT MRFROMLONG(ULONG l) { return MPFROMLONG(l); }
inline MRESULT MRFROMSHORT(USHORT s) { return MPFROMLONG(s); }
inline MRESULT MRFROM2SHORT(USHORT lo, USHORT hi) { return MPFROM2SHORT(lo, hi); }
inline MRESULT MRFROMP(const void* p) { return const_cast<void*>(p); }
inline ULONG LONGFROMMR(MRESULT mr) { return LONGFROMMP(mr); }
inline USHORT SHORT1FROMMR(MRESULT mr) { return SHORT1FROMMP(mr); }
inline USHORT SHORT2FROMMR(MRESULT mr) { return SHORT2FROMMP(mr); }
inline void* PVOIDFROMMR(MRESULT mr) { return mr; }
inline ULONG MAKELONG(USHORT lo, USHORT hi) { return static_cast<ULONG>(lo) | (static_cast<ULONG>(hi) << 16); }

struct POINTL { LONG x; LONG y; };
using PPOINTL = POINTL*;
// PM's origin is at the bottom left and y grows upwards, so the height is yTop - yBottom.
struct RECTL { LONG xLeft; LONG yBottom; LONG xRight; LONG yTop; };
using PRECTL = RECTL*;

// Window position record: 36 bytes, every field 32-bit, as stored in
// profiles ("WindowSize").
struct _SWP {
  ULONG fl;
  // Height comes before width and y before x, which matters when the record is filled by position.
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  HWND hwndInsertBehind;
  HWND hwnd;
  ULONG ulReserved1;
  ULONG ulReserved2;
};
using SWP = _SWP;
// Nine fields of 4 bytes make 36; a field added or widened stops the build here instead of making
// stored profiles unreadable.
static_assert(sizeof(SWP) == 36, "SWP is stored byte for byte");

struct QMSG {
  HWND hwnd;
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
  ULONG time;
  POINTL ptl;
  ULONG reserved;
};
using PQMSG = QMSG*;

struct MENUITEM {
  SHORT iPosition;
  USHORT afStyle;
  USHORT afAttribute;
  USHORT id;
  HWND hwndSubMenu;
  ULONG hItem;
};
using PMENUITEM = MENUITEM*;

struct SWCNTRL {
  HWND hwnd;
  HWND hwndIcon;
  HPROGRAM hprog;
  PID idProcess;
  ULONG idSession;
  ULONG uchVisibility;
  ULONG fbJump;
  // 60 + 4 = 64 characters, the terminating zero included.
  CHAR szSwtitle[MAXNAMEL + 4];
  ULONG bProgType;
};
using PSWCNTRL = SWCNTRL*;

// Text buffer of BKM_QUERYTABTEXT / BKM_QUERYSTATUSLINETEXT.
struct BOOKTEXT {
  PSZ pString;
  ULONG textLen;
};
using PBOOKTEXT = BOOKTEXT*;

using APSZ = PSZ[1];
using PAPSZ = PSZ*;

// Standard file dialog record.
struct FILEDLG {
  ULONG cbSize;
  ULONG fl;
  ULONG ulUser;
  LONG lReturn;
  LONG lSRC;
  PSZ pszTitle;
  PSZ pszOKButton;
  PFNWP pfnDlgProc;
  PSZ pszIType;
  PAPSZ papszITypeList;
  PSZ pszIDrive;
  PAPSZ papszIDriveList;
  HMODULE hMod;
  // The path is held in the record itself, while the PSZ members only point to strings that must
  // outlive their use.
  CHAR szFullFile[CCHMAXPATH];
  PAPSZ papszFQFilename;
  ULONG ulFQFCount;
  USHORT usDlgId;
  SHORT x;
  SHORT y;
  SHORT sEAType;
};
using PFILEDLG = FILEDLG*;
