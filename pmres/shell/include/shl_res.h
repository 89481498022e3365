// shl_res: the language library of the run shell znshell. Every text the
// shell shows: message boxes and texts as functions, dialogs, the menu and
// the icons as resources of the module "shl_res" (English build shl_eng,
// German build shl_deu, same exports and identifiers).
//
// The shell also links stp_res, which exports functions of the same names
// (help_error, quit_msg, gen_title, get_page_tab, set_about). Each library
// versions its exports with a node of its own (SHL_RES, STP_RES), so a
// program binds to the library it linked first for a name: link shl_res
// before stp_res, and include stp_res_cfg.h, not stp_res.h, beside this.
#pragma once
#include "pm/os2pm.h"

extern "C" {

// Message boxes: the id of the button pressed (MBID_OK, MBID_YES, MBID_NO)
// or MBID_ERROR when the box cannot be shown. The ordinal of each export
// follows its name.
ULONG help_error(void);                 // 1
ULONG quit_msg(void);                   // 2
ULONG reset_msg(void);                  // 3
ULONG sel_error(void);                  // 4
ULONG cancel_msg(void);                 // 5
ULONG owr_msg(PCSZ file_name);          // 7
ULONG werror_msg(PCSZ file_name);       // 8
ULONG load_msg(PCSZ file_name);         // 9
ULONG oldset_msg(void);                 // 10
ULONG znd_ex_error(LONG exit_code);     // 14
ULONG znd_ex_ok(void);                  // 15
ULONG znd_ex_show(void);                // 16

// "ZNShell - Version <shell>, for Zarno V<engine>" into out; returns out.
PSZ gen_title(PCSZ shell_version, PCSZ engine_version, PSZ out);  // 12
// The tab text of notebook page 1..5 (empty for others) into out, which
// holds SHL_TAB_TEXT_SIZE bytes; returns out.
PSZ get_page_tab(LONG page, PSZ out);   // 13
// Items 601 and 602 of the product-information dialog become credit pair
// 0 or 1; TRUE when the second text was set.
BOOL set_about(HWND dialog, LONG pair); // 17
// The line the run's window shows when the engine has ended ("Press Enter
// to close this window") into out, which holds SHL_PROMPT_TEXT_SIZE bytes;
// returns out.
PSZ run_prompt(PSZ out);

}  // extern "C"

constexpr LONG SHL_PAGE_COUNT = 5;
constexpr ULONG SHL_TAB_TEXT_SIZE = 20;
constexpr ULONG SHL_PROMPT_TEXT_SIZE = 80;
constexpr LONG SHL_CREDIT_PAIRS = 2;

// Resources.
constexpr USHORT SHL_ICO_MAIN = 200;       // also the static icon of dialog 300
constexpr USHORT SHL_ICO_BOARDS = 202;     // also the static icon of dialog 600
constexpr USHORT SHL_BMP_PRODINFO = 4500;  // a resource of the shell itself
constexpr USHORT SHL_MENU_MAIN = 2100;

constexpr USHORT SHL_DLG_PRODINFO = 100;
constexpr USHORT SHL_DLG_MAIN = 300;
constexpr USHORT SHL_DLG_BOARDSEL = 600;
constexpr USHORT SHL_DLG_LOADING = 1000;
constexpr USHORT SHL_DLG_ALTLIST = 3000;
constexpr USHORT SHL_DLG_SETTINGS = 4000;
// Notebook pages 1..5.
constexpr USHORT SHL_DLG_PAGE_BOARDS = 800;
constexpr USHORT SHL_DLG_PAGE_LISTS = 1100;
constexpr USHORT SHL_DLG_PAGE_PICTURES = 1200;
constexpr USHORT SHL_DLG_PAGE_FILECHECK = 1300;
constexpr USHORT SHL_DLG_PAGE_MISC = 1400;
// Page dialog by page number; entry 0 unused.
constexpr USHORT SHL_PAGE_DIALOGS[SHL_PAGE_COUNT + 1] = {
    0, SHL_DLG_PAGE_BOARDS, SHL_DLG_PAGE_LISTS, SHL_DLG_PAGE_PICTURES,
    SHL_DLG_PAGE_FILECHECK, SHL_DLG_PAGE_MISC};

// The Help push button of every dialog and page, and the menu's general help.
constexpr USHORT SHL_ID_HELP = 700;

// Dialog 100, product information.
constexpr USHORT SHL_PI_NAME = 302;
constexpr USHORT SHL_PI_LINE2 = 303;
constexpr USHORT SHL_PI_CREDIT1 = 601;
constexpr USHORT SHL_PI_CREDIT2 = 602;
constexpr USHORT SHL_PI_BITMAP = 4500;

// Dialog 300, main window.
constexpr USHORT SHL_MAIN_ICON = 200;
constexpr USHORT SHL_MAIN_NOTEBOOK = 301;

// Dialog 600, board selection.
constexpr USHORT SHL_BS_LIST = 610;
constexpr USHORT SHL_BS_GROUP = 620;
constexpr USHORT SHL_BS_EXCLUDE = 622;
constexpr USHORT SHL_BS_WORK = 621;
constexpr USHORT SHL_BS_RESET = 630;
constexpr USHORT SHL_BS_ICON = 202;
constexpr USHORT SHL_BS_CLEAR = 631;

// Page 1, dialog 800: boards.
constexpr USHORT SHL_P1_BACKGROUND = 801;  // English build only
constexpr USHORT SHL_P1_START_LABEL = 303;
constexpr USHORT SHL_P1_START = 302;       // spin button
constexpr USHORT SHL_P1_END_LABEL = 301;
constexpr USHORT SHL_P1_END = 304;         // spin button
constexpr USHORT SHL_P1_USE_SELECTION = 550;
constexpr USHORT SHL_P1_USE_RANGE = 910;

// Page 2, dialog 1100: lists.
constexpr USHORT SHL_P2_FULL = 305;
constexpr USHORT SHL_P2_SPECIAL = 306;
constexpr USHORT SHL_P2_NEW = 307;
constexpr USHORT SHL_P2_TOP = 510;
constexpr USHORT SHL_P2_ALT = 511;
constexpr USHORT SHL_P2_DAYS_GROUP = 312;
constexpr USHORT SHL_P2_DAYS_LABEL1 = 309;
constexpr USHORT SHL_P2_DAYS_LABEL2 = 311;
constexpr USHORT SHL_P2_DAYS = 308;        // spin button

// Page 3, dialog 1200: pictures.
constexpr USHORT SHL_P3_RESOLUTION = 503;
constexpr USHORT SHL_P3_RESCAN = 507;
constexpr USHORT SHL_P3_PICDESC = 508;
constexpr USHORT SHL_P3_COMMENTS_GROUP_ENG = 65535;  // the group box's id
constexpr USHORT SHL_P3_COMMENTS_GROUP_DEU = 317;    // differs between builds
constexpr USHORT SHL_P3_FROM_BBS = 316;
constexpr USHORT SHL_P3_OVERWRITE = 318;

// Page 4, dialog 1300: file checking.
constexpr USHORT SHL_P4_ADOPT = 502;
constexpr USHORT SHL_P4_GET_DIZ = 505;
constexpr USHORT SHL_P4_CHECK_DIZ = 504;
constexpr USHORT SHL_P4_VIRUS_GROUP = 900;
constexpr USHORT SHL_P4_VIRUS = 901;
constexpr USHORT SHL_P4_VIRUS_KILL = 902;
constexpr USHORT SHL_P4_ARCTEST = 1301;

// Page 5, dialog 1400: miscellaneous.
constexpr USHORT SHL_P5_RESET_COUNTERS = 500;
constexpr USHORT SHL_P5_KILL_MISSING = 501;
constexpr USHORT SHL_P5_NO_LASTRUN = 506;
constexpr USHORT SHL_P5_EXT_SORT = 509;
constexpr USHORT SHL_P5_IGNORE_DELAY = 315;
constexpr USHORT SHL_P5_VERBOSE = 911;

// Dialog 1000, loading notice.
constexpr USHORT SHL_LD_LINE1 = 1001;
constexpr USHORT SHL_LD_LINE2 = 1002;

// Dialog 3000, alternative list.
constexpr USHORT SHL_AL_NAME_LABEL = 3010;
constexpr USHORT SHL_AL_NAME = 3001;
constexpr USHORT SHL_AL_TITLE = 3002;
constexpr USHORT SHL_AL_TITLE_LABEL = 3011;

// Dialog 4000, shell settings.
constexpr USHORT SHL_ST_LOG = 4002;
constexpr USHORT SHL_ST_GROUP = 4008;
constexpr USHORT SHL_ST_DEFAULT_LABEL = 4003;
constexpr USHORT SHL_ST_DEFAULT = 4004;
constexpr USHORT SHL_ST_SELECT = 4005;
constexpr USHORT SHL_ST_CLEAR = 4006;
constexpr USHORT SHL_ST_SAVEPOS = 4009;
constexpr USHORT SHL_ST_SHOW = 4011;

// Menu 2100.
constexpr USHORT SHL_MN_FILE = 2101;
constexpr USHORT SHL_MN_SAVE = 313;
constexpr USHORT SHL_MN_LOAD = 314;
constexpr USHORT SHL_MN_QUIT = 400;
constexpr USHORT SHL_MN_START = 401;
constexpr USHORT SHL_MN_CONFIGURE = 920;
constexpr USHORT SHL_MN_BOARDS = 404;
constexpr USHORT SHL_MN_RESET = 402;
constexpr USHORT SHL_MN_HELP = 2200;
constexpr USHORT SHL_MN_GENERAL_HELP = 700;
constexpr USHORT SHL_MN_HELP_CONTENTS = 6001;
constexpr USHORT SHL_MN_PRODINFO = 403;
