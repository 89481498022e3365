// stp_res: the language library of the configuration editor znsetup: its
// message boxes and texts as functions, its dialogs (main window, product
// information, flag selection, settings and the fourteen notebook pages)
// and its icon as resources of the module "stp_res" (English build
// stp_eng, German build stp_deu, same exports and identifiers).
//
// Programs that link another language library as well include only
// stp_res_cfg.h (see there).
#pragma once
#include "pm/os2pm.h"
#include "stp_res_cfg.h"

extern "C" {

// Message boxes: the id of the button pressed (MBID_YES, MBID_NO,
// MBID_CANCEL, MBID_OK) or MBID_ERROR when the box cannot be shown.
ULONG help_error(void);   // 1
ULONG quit_msg(void);     // 2
ULONG changes_msg(void);  // 3 (Yes / No / Cancel)
ULONG nocfg_msg(void);    // 4
ULONG nonum_msg(void);    // 5
// Our own: the settings could not be saved into the profile file; line
// above 0: the file cannot be parsed at that line. OK button.
ULONG nosave_msg(PCSZ file, LONG line);
// Save refused while no level of the boards to ignore is chosen.
ULONG nolevel_msg(void);

// The tab text of notebook page 1..14 (empty for others) into out, which
// holds STP_TAB_TEXT_SIZE bytes; returns out.
PSZ get_page_tab(LONG page, PSZ out);  // 6
// "ZNSetup - Version <editor>, for Zarno V<engine>" into out; returns out.
PSZ gen_title(PCSZ editor_version, PCSZ engine_version, PSZ out);  // 7
// "No configfile '<path>' found !!" into out; the number of characters.
LONG no_cfg(PSZ out, PCSZ path);  // 8
// broken_cfg 9 and incompat_cfg 10: see stp_res_cfg.h.
// Item 601 and item 6000 of the product-information dialog become credit
// pair 0 or 1; TRUE when the second text was set.
BOOL set_about(HWND dialog, LONG pair);  // 11

}  // extern "C"

constexpr LONG STP_PAGE_COUNT = 14;
constexpr ULONG STP_TAB_TEXT_SIZE = 20;
constexpr LONG STP_CREDIT_PAIRS = 2;

// Resources.
constexpr USHORT STP_ICO_MAIN = 200;       // shown on push button 760
constexpr USHORT STP_BMP_PRODINFO = 4000;  // a resource of the editor itself

constexpr USHORT STP_DLG_PRODINFO = 100;
constexpr USHORT STP_DLG_MAIN = 300;
constexpr USHORT STP_DLG_FLAGS = 1400;
constexpr USHORT STP_DLG_SETTINGS = 1500;
// Notebook page dialogs.
constexpr USHORT STP_DLG_PAGE_SYSOP = 400;
constexpr USHORT STP_DLG_PAGE_LISTS = 500;
constexpr USHORT STP_DLG_PAGE_FULL = 600;
constexpr USHORT STP_DLG_PAGE_NEW = 700;
constexpr USHORT STP_DLG_PAGE_SPECIAL = 800;
constexpr USHORT STP_DLG_PAGE_MISC1 = 900;
constexpr USHORT STP_DLG_PAGE_MISC2 = 1000;
constexpr USHORT STP_DLG_PAGE_MISC3 = 1100;
constexpr USHORT STP_DLG_PAGE_UNPACK1 = 1200;
constexpr USHORT STP_DLG_PAGE_UNPACK2 = 1700;
constexpr USHORT STP_DLG_PAGE_VIRUS = 1300;
constexpr USHORT STP_DLG_PAGE_INTEGRITY = 1800;
constexpr USHORT STP_DLG_PAGE_TEST1 = 1900;
constexpr USHORT STP_DLG_PAGE_TEST2 = 2000;
// Page dialog by page number, in the order the pages are inserted; entry 0 unused.
constexpr USHORT STP_PAGE_DIALOGS[STP_PAGE_COUNT + 1] = {
    0, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1700, 1300, 1800, 1900, 2000};

// The Help push button of every dialog and page.
constexpr USHORT STP_ID_HELP = 750;

// Dialog 100, product information.
constexpr USHORT STP_PI_NAME = 302;
constexpr USHORT STP_PI_LINE2 = 303;
constexpr USHORT STP_PI_CREDIT1 = 601;
constexpr USHORT STP_PI_CREDIT2 = 6000;
constexpr USHORT STP_PI_BITMAP = 4000;

// Dialog 300, main window.
constexpr USHORT STP_MAIN_NOTEBOOK = 301;
constexpr USHORT STP_MAIN_CONFIGURE = 305;
constexpr USHORT STP_MAIN_SAVE = 302;
constexpr USHORT STP_MAIN_ICON_BUTTON = 760;
constexpr USHORT STP_MAIN_QUIT = 303;

// Dialog 1400, flag selection.
constexpr USHORT STP_FL_BACKGROUND = 1437;
constexpr USHORT STP_FL_GROUP = 1438;
constexpr USHORT STP_FL_GROUP_A = 1492;
constexpr USHORT STP_FL_GROUP_B = 1490;
constexpr USHORT STP_FL_GROUP_C = 1491;
constexpr USHORT STP_FL_GROUP_D = 1493;
constexpr USHORT STP_FL_COMBINE = 1401;
// The check box of the flag with bit number bit (0..31) of a flag_mask
// (bit 31 = A0 ... bit 0 = D7): 1402 (D7) to 1433 (A0).
constexpr USHORT STP_FL_FIRST_BOX = 1402;
constexpr USHORT STP_FL_LAST_BOX = 1433;
constexpr USHORT stp_flag_box_id(unsigned bit) { return static_cast<USHORT>(STP_FL_FIRST_BOX + bit); }

// Dialog 1500, editor settings.
constexpr USHORT STP_ST_SAVEPOS = 1501;

// Page 1, dialog 400.
constexpr USHORT STP_P1_SYSOP_LABEL = 401;
constexpr USHORT STP_P1_SYSOP = 402;
constexpr USHORT STP_P1_BBS_LABEL = 405;
constexpr USHORT STP_P1_BBS = 406;
constexpr USHORT STP_P1_INFO_LABEL = 407;
constexpr USHORT STP_P1_INFO = 408;

// Page 2, dialog 500.
constexpr USHORT STP_P2_TOP_LABEL = 501;
constexpr USHORT STP_P2_TOP = 502;
constexpr USHORT STP_P2_ARCHIVER_LABEL1 = 503;
constexpr USHORT STP_P2_ARCHIVER_LABEL2 = 505;
constexpr USHORT STP_P2_ARCHIVER = 507;
constexpr USHORT STP_P2_SYSFILE_LABEL = 504;
constexpr USHORT STP_P2_SYSFILE = 506;

// Pages 3 and 4, dialogs 600 (full list) and 700 (new-files list): the
// labels and the group share ids, the entry fields differ.
constexpr USHORT STP_LIST_GROUP = 610;
constexpr USHORT STP_LIST_PACKED_LABEL = 603;
constexpr USHORT STP_LIST_BACKUP_LABEL = 505;
constexpr USHORT STP_LIST_NAME_LABEL = 507;
constexpr USHORT STP_LIST_UNPACKED_LABEL = 601;
constexpr USHORT STP_P3_PACKED = 604;
constexpr USHORT STP_P3_BACKUP = 606;
constexpr USHORT STP_P3_NAME = 608;
constexpr USHORT STP_P3_UNPACKED = 602;
constexpr USHORT STP_P4_PACKED = 704;
constexpr USHORT STP_P4_BACKUP = 706;
constexpr USHORT STP_P4_NAME = 708;
constexpr USHORT STP_P4_UNPACKED = 702;

// Page 5, dialog 800: the special list.
constexpr USHORT STP_P5_GROUP = 810;
constexpr USHORT STP_P5_PACKED_LABEL = 803;
constexpr USHORT STP_P5_PACKED = 804;
constexpr USHORT STP_P5_BACKUP_LABEL = 805;
constexpr USHORT STP_P5_BACKUP = 806;
constexpr USHORT STP_P5_NAME_LABEL = 807;
constexpr USHORT STP_P5_NAME = 808;
constexpr USHORT STP_P5_UNPACKED_LABEL = 801;
constexpr USHORT STP_P5_UNPACKED = 802;
constexpr USHORT STP_P5_FLAGS_LABEL = 809;
constexpr USHORT STP_P5_FLAGS = 811;   // read-only
// "Choose" on pages 5 and 7: opens the flag selection.
constexpr USHORT STP_ID_CHOOSE = 813;

// Page 6, dialog 900.
constexpr USHORT STP_P6_BRACKETS_GROUP = 901;
constexpr USHORT STP_P6_LEFT_LABEL = 902;
constexpr USHORT STP_P6_LEFT = 903;
constexpr USHORT STP_P6_RIGHT_LABEL = 904;
constexpr USHORT STP_P6_RIGHT = 905;
constexpr USHORT STP_P6_DESC_GROUP = 906;
constexpr USHORT STP_P6_NODESC_LABEL = 907;
constexpr USHORT STP_P6_NODESC = 908;
constexpr USHORT STP_P6_MODDESC_LABEL1 = 909;
constexpr USHORT STP_P6_MODDESC_LABEL2 = 910;
constexpr USHORT STP_P6_MODDESC = 911;
constexpr USHORT STP_P6_BOARDLIST_LABEL = 912;
constexpr USHORT STP_P6_BOARDLIST = 913;

// Page 7, dialog 1000.
constexpr USHORT STP_P7_IGNORE_GROUP = 1001;
constexpr USHORT STP_P7_FLAGS_LABEL = 1002;
constexpr USHORT STP_P7_FLAGS = 1003;  // read-only
constexpr USHORT STP_P7_LEVEL_LABEL = 1004;
constexpr USHORT STP_P7_LEVEL = 1005;  // drop-down list
constexpr USHORT STP_P7_MULTILINE_GROUP = 1006;
constexpr USHORT STP_P7_SEPARATOR_LABEL = 1007;
constexpr USHORT STP_P7_SEPARATOR = 1008;
constexpr USHORT STP_P7_MULTILINE = 1009;
constexpr USHORT STP_P7_START_LABEL = 1010;
constexpr USHORT STP_P7_START = 1011;
constexpr USHORT STP_P7_TMPDIR_LABEL = 1012;
constexpr USHORT STP_P7_TMPDIR = 1014;

// Page 8, dialog 1100.
constexpr USHORT STP_P8_DIZ_GROUP = 1101;
constexpr USHORT STP_P8_CHECK_DIZ = 1102;
constexpr USHORT STP_P8_ADOPT_DIZ = 1103;
constexpr USHORT STP_P8_RESOLUTION = 1105;
constexpr USHORT STP_P8_ADOPT_GROUP = 1104;
constexpr USHORT STP_P8_ADOPT = 1106;
constexpr USHORT STP_P8_KILL = 1107;
constexpr USHORT STP_P8_KILL_DUPES = 1108;
constexpr USHORT STP_P8_VERBOSE = 1109;

// Pages 9 and 13 (dialogs 1200, 1900) and 10 and 14 (1700, 2000): one
// group and five labelled command fields, one per archive type.
constexpr USHORT STP_ARC1_GROUP = 1201;  // pages 9 and 13
constexpr USHORT STP_ARC2_GROUP = 1701;  // pages 10 and 14
// Labels: ZIP, LHA, ARJ, ARC, ZOO / HA, RAR, UC2, HYP, HPK.
constexpr USHORT STP_ARC1_LABELS[5] = {1202, 1204, 1206, 1208, 1210};
constexpr USHORT STP_ARC2_LABELS[5] = {1702, 1704, 1706, 1708, 1710};
constexpr USHORT STP_P9_UNPACK[5] = {1203, 1205, 1207, 1209, 1211};   // ZIP LHA ARJ ARC ZOO
constexpr USHORT STP_P10_UNPACK[5] = {1703, 1705, 1707, 1709, 1711};  // HA RAR UC2 HYP HPK
constexpr USHORT STP_P13_TEST[5] = {1903, 1905, 1907, 1909, 1911};    // ZIP LHA ARJ ARC ZOO
constexpr USHORT STP_P14_TEST[5] = {2003, 2005, 2007, 2009, 2011};    // HA RAR UC2 HYP HPK

// Page 11, dialog 1300.
constexpr USHORT STP_P11_VIRUS_GROUP = 1301;
constexpr USHORT STP_P11_VIRUS = 1302;
constexpr USHORT STP_P11_VIRUS_KILL = 1303;
constexpr USHORT STP_P11_SCANNER_LABEL = 1304;
constexpr USHORT STP_P11_SCANNER = 1305;
constexpr USHORT STP_P11_LOG_LABEL = 1306;
constexpr USHORT STP_P11_LOG = 1307;
constexpr USHORT STP_P11_DELAY_GROUP = 1213;
constexpr USHORT STP_P11_DELAY = 1214;  // spin button, minutes
constexpr USHORT STP_P11_MINUTES_ENG = 1309;  // the label's id
constexpr USHORT STP_P11_MINUTES_DEU = 1310;  // differs between builds

// Page 12, dialog 1800.
constexpr USHORT STP_P12_ARCTEST = 1801;
constexpr USHORT STP_P12_DEST_LABEL1 = 1802;
constexpr USHORT STP_P12_DEST_LABEL2 = 1803;
constexpr USHORT STP_P12_DEST = 1804;
