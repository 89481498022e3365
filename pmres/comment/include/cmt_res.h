// cmt_res: the language library of the JPEG comment editor zncom: its
// message boxes and window title as functions, its dialogs and its menu as
// resources of the module "cmt_res" (English build cmt_eng, German build
// cmt_deu, same exports and identifiers).
//
// The comment editor also links stp_res, which exports functions of the
// same names (help_error, quit_msg, gen_title, set_about). Each library
// versions its exports with a node of its own (CMT_RES, STP_RES), so a
// program binds to the library it linked first for a name: link cmt_res
// before stp_res, and include stp_res_cfg.h, not stp_res.h, beside this.
#pragma once
#include "pm/os2pm.h"

extern "C" {

// Message boxes: the id of the button pressed (MBID_OK, MBID_YES, MBID_NO,
// MBID_CANCEL) or MBID_ERROR when the box cannot be shown.
ULONG help_error(void);                         // 1
ULONG desc_ch_msg(void);                        // 2 (Yes / No / Cancel)
ULONG quit_msg(void);                           // 3
ULONG nosel_msg(void);                          // 4
ULONG noview_msg(void);                         // 5
ULONG jpg_gen_msg(void);                        // 6
ULONG runerr_msg(PCSZ program, LONG error_code);  // 7
ULONG loaderr_msg(PCSZ file_name);              // 8
// The message and a closing sentence; the editor ends after it.
ULONG err_display(PCSZ message);                // 9
// Asks whether an existing file may be replaced (Yes / No).
ULONG owr_msg(PCSZ file_name);                  // 12
// A file that is no usable JPEG, with the reason (the reader's message);
// the editor goes on with the picture it had.
ULONG badjpg_msg(PCSZ file_name, PCSZ reason);
// Why a file is no usable JPEG, in this build's language (code page 850):
// reason 1 not a JPEG file, 2 premature end, 3 erroneous marker length,
// 4 SOS without a frame header; "" for any other reason.
PCSZ jpeg_error_text(ULONG reason);

// "VODuzaror V<version> - Edit Comments in JPEG-Files" into out; returns
// out. out must hold 56 bytes plus the version.
PSZ gen_title(PCSZ version, PSZ out);           // 10
// Items 601 and 602 of the product-information dialog become credit pair
// 0 or 1; TRUE when the second text was set.
BOOL set_about(HWND dialog, LONG pair);         // 11

}  // extern "C"

constexpr LONG CMT_CREDIT_PAIRS = 2;

// The reasons of jpeg_error_text.
constexpr ULONG CMT_JPEG_NOT_JPEG = 1;
constexpr ULONG CMT_JPEG_PREMATURE_EOF = 2;
constexpr ULONG CMT_JPEG_BAD_LENGTH = 3;
constexpr ULONG CMT_JPEG_SOS_BEFORE_SOF = 4;

// Resources.
constexpr USHORT CMT_DLG_MAIN = 100;
constexpr USHORT CMT_DLG_PRODINFO = 300;
constexpr USHORT CMT_DLG_SETTINGS = 500;
constexpr USHORT CMT_MENU_MAIN = 1000;
constexpr USHORT CMT_BMP_PRODINFO = 4000;  // a resource of the editor itself

// The Help button of dialog 500 and the menu's general help.
constexpr USHORT CMT_ID_HELP = 306;

// Dialog 100, main window.
constexpr USHORT CMT_MAIN_GROUP = 101;
constexpr USHORT CMT_MAIN_COMMENT = 102;     // multi-line entry field
constexpr USHORT CMT_MAIN_FILE_LABEL = 103;
constexpr USHORT CMT_MAIN_FILE = 104;        // read-only

// Dialog 300, product information.
constexpr USHORT CMT_PI_NAME = 302;
constexpr USHORT CMT_PI_LINE2 = 303;
constexpr USHORT CMT_PI_CREDIT1 = 601;
constexpr USHORT CMT_PI_CREDIT2 = 602;
constexpr USHORT CMT_PI_BITMAP = 4000;

// Dialog 500, settings.
constexpr USHORT CMT_ST_GROUP = 4007;
constexpr USHORT CMT_ST_VIEWER_LABEL = 4010;
constexpr USHORT CMT_ST_VIEWER = 4001;
constexpr USHORT CMT_ST_SAVEPOS = 4009;

// Menu 1000.
constexpr USHORT CMT_MN_FILE = 1001;
constexpr USHORT CMT_MN_SELECT = 106;
constexpr USHORT CMT_MN_SAVE = 107;
constexpr USHORT CMT_MN_SAVE_AS = 109;
constexpr USHORT CMT_MN_QUIT = 105;
constexpr USHORT CMT_MN_VIEW = 110;
constexpr USHORT CMT_MN_PREFERENCES = 111;
constexpr USHORT CMT_MN_HELP = 3000;
constexpr USHORT CMT_MN_GENERAL_HELP = 306;
constexpr USHORT CMT_MN_HELP_CONTENTS = 3001;
constexpr USHORT CMT_MN_PRODINFO = 108;
