// The shell's dialog boxes and its main window (positions in dialog units,
// origin lower left; controls in tab order).
#include "pmres/template_kit.h"
#include "shell_templates.h"
#include "shl_res.h"

namespace shl {
namespace {
using namespace pmres;

// LANG takes the English value first and the German one second. The text "#4500" names a bitmap
// resource by number; this library's resource table has no such entry, so the bitmap must come
// from the shell. The two credit lines hold the texts shown until set_about replaces them.
const zpm_control_template product_info_controls[] = {
    {ZPM_WC_STATIC, SHL_PI_NAME, "ZNShell", 4, 92, 152, 8, text_centre},
    {ZPM_WC_STATIC, SHL_PI_LINE2, "(C) The Zarno Team", 4, 82, 152, 8, text_centre},
    {ZPM_WC_BUTTON, DID_OK, "OK", 60, 8, 40, 14, push_default},
    {ZPM_WC_STATIC, SHL_PI_CREDIT1, LANG("This program is a part", "Dieses Programm ist ein Teil"),
     4, 62, 152, 8, text_centre},
    {ZPM_WC_STATIC, SHL_PI_CREDIT2, LANG("of the Zarno package", "des Zarno-Paketes"), 4, 52, 152, 8,
     text_centre},
    {ZPM_WC_STATIC, SHL_PI_BITMAP, "#4500", 48, 104, 64, 48, bitmap},
};

// The notebook starts empty; its pages are separate dialogs, listed by page number in
// SHL_PAGE_DIALOGS. Its width is tied to the window's: 32 + 285 leaves a margin of 4 in the
// English 321, and 32 + 335 the same in the German 371, so change both together.
const zpm_control_template main_window_controls[] = {
    {ZPM_WC_STATIC, SHL_MAIN_ICON, "#200", 6, 145, 21, 16, icon},
    {ZPM_WC_NOTEBOOK, SHL_MAIN_NOTEBOOK, "", 32, 4, LANG(285, 335), 165,
     BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | LANG(BKS_SPIRALBIND, BKS_SOLIDBIND) | tab_stop},
};

// WS_GROUP on the first radio button opens a group and WS_GROUP on OK closes it, so the two radio
// buttons must stay next to each other with nothing put between them. The bottom buttons sit one
// width plus 4 apart: 6, 60, 114, 168, 222 in English (width 50) and 6, 70, 134, 198, 262 in
// German (width 60).
const zpm_control_template board_selection_controls[] = {
    {ZPM_WC_LISTBOX, SHL_BS_LIST, "", 6, 24, LANG(296, 300), 140, LS_MULTIPLESEL | tab_stop},
    {ZPM_WC_STATIC, SHL_BS_GROUP, LANG("Boardselection", "Brettauswahl"), LANG(308, 312), 118,
     LANG(100, 116), 46, group_box},
    {ZPM_WC_BUTTON, SHL_BS_EXCLUDE, LANG("exclude Boards", "Bretter ausschließen"), LANG(314, 318), 140,
     LANG(90, 106), 10, radio | WS_GROUP | WS_TABSTOP},
    {ZPM_WC_BUTTON, SHL_BS_WORK, LANG("work on Boards", "Bretter bearbeiten"), LANG(314, 318), 126,
     LANG(90, 106), 10, radio},
    {ZPM_WC_BUTTON, DID_OK, LANG("OK", "Ok"), 6, 4, LANG(50, 60), 14, push_default | WS_GROUP},
    {ZPM_WC_BUTTON, DID_CANCEL, LANG("Cancel", "Abbruch"), LANG(60, 70), 4, LANG(50, 60), 14, push},
    {ZPM_WC_BUTTON, SHL_BS_RESET, LANG("Reset", "Zurücksetzen"), LANG(114, 134), 4, LANG(50, 60), 14,
     push},
    {ZPM_WC_STATIC, SHL_BS_ICON, "#202", LANG(348, 360), 70, 21, 16, icon},
    {ZPM_WC_BUTTON, SHL_BS_CLEAR, LANG("Clear", "Löschen"), LANG(168, 198), 4, LANG(50, 60), 14, push},
    {ZPM_WC_BUTTON, SHL_ID_HELP, LANG("Help", "Hilfe"), LANG(222, 262), 4, LANG(50, 60), 14, push},
};

// There is no push button here, so the code that shows the notice also has to take it down.
const zpm_control_template loading_notice_controls[] = {
    {ZPM_WC_STATIC, SHL_LD_LINE1, LANG("Loading boarddata", "Brettdaten werden geladen"), 4, 22, 140,
     8, text_centre},
    {ZPM_WC_STATIC, SHL_LD_LINE2, LANG("please wait...", "bitte warten..."), 4, 10, 140, 8,
     text_centre},
};

// Both entry fields stand before the title's label, so the tab key goes from name to title. Each
// field is inset by 2 units on both sides of its label: English 8 to 191 under 6 to 193.
const zpm_control_template alternative_list_controls[] = {
    {ZPM_WC_STATIC, SHL_AL_NAME_LABEL,
     LANG("Name of alternative filelist:", "Name der alternativen Fileliste:"), 6, 78,
     LANG(187, 209), 8, text_left},
    {ZPM_WC_ENTRYFIELD, SHL_AL_NAME, "", 8, 66, LANG(183, 205), 8, entry},
    {ZPM_WC_ENTRYFIELD, SHL_AL_TITLE, "", 8, 38, LANG(183, 205), 8, entry},
    {ZPM_WC_STATIC, SHL_AL_TITLE_LABEL,
     LANG("Title of alternative filelist:", "Überschrift der alternativen Fileliste:"), 6, 50,
     LANG(187, 209), 8, text_left},
    {ZPM_WC_BUTTON, DID_OK, LANG("OK", "Ok"), 6, 6, 46, 14, push_default},
    {ZPM_WC_BUTTON, SHL_ID_HELP, LANG("Help", "Hilfe"), 56, 6, 46, 14, push},
};

// Table order is not screen order: the check boxes stand at 97, 86 and 75 in English, but tabbing
// meets the one at 86 only after Cancel. The German build lifts all three by 2 units, and the
// dialog's height grows by the same 2. The group box ends at 24 + 40 = 64, below the lowest check
// box.
const zpm_control_template shell_settings_controls[] = {
    {ZPM_WC_BUTTON, DID_OK, "OK", 6, 4, 46, 14, push_default},
    {ZPM_WC_BUTTON, SHL_ST_LOG, LANG("Log Zarno-Calls", "Zarno-Aufrufe mitprotokollieren"), 6,
     LANG(97, 99), LANG(147, 186), 10, check_tab},
    {ZPM_WC_STATIC, SHL_ST_GROUP, "", 4, 24, LANG(151, 190), 40, group_box},
    {ZPM_WC_STATIC, SHL_ST_DEFAULT_LABEL,
     LANG("Default settingfile:", "Voreingestelltes Konfigurationsfile:"), 10, 50, LANG(139, 178), 8,
     text_left},
    {ZPM_WC_ENTRYFIELD, SHL_ST_DEFAULT, "", 12, 40, LANG(135, 174), 8, entry},
    {ZPM_WC_BUTTON, SHL_ST_SELECT, LANG("Select", "Wählen"), 10, 26, 46, 12, push},
    {ZPM_WC_BUTTON, SHL_ST_CLEAR, LANG("Clear", "Löschen"), 60, 26, 46, 12, push},
    {ZPM_WC_BUTTON, SHL_ST_SAVEPOS,
     LANG("Save windowposition at exit", "Fensterposition beim Beenden speichern"), 6,
     LANG(75, 77), LANG(147, 186), 10, check_tab},
    {ZPM_WC_BUTTON, DID_CANCEL, LANG("Cancel", "Abbruch"), 56, 4, 46, 14, push},
    {ZPM_WC_BUTTON, SHL_ST_SHOW, LANG("Show Zarno-Execution", "Zarno-Ausfrührung anzeigen"), 6,
     LANG(86, 88), LANG(147, 186), 10, check_tab},
    {ZPM_WC_BUTTON, SHL_ID_HELP, LANG("Help", "Hilfe"), 106, 4, 46, 14, push},
};

// The first field is the depth: a 1 belongs to the nearest 0 above it, so moving a line can move
// it to another submenu. Start, Configure, Boards and Reset are commands on the bar itself. The
// letter after "~" is the mnemonic and is unique within each menu in both languages; keep it so
// when adding items. General help shares id 700 with the Help buttons.
const zpm_menu_item_template main_menu_items[] = {
    {0, SHL_MN_FILE, submenu, 0, LANG("~File", "~Datei")},
    {1, SHL_MN_SAVE, item, 0, LANG("~Save settings", "Einstellungen ~speichern")},
    {1, SHL_MN_LOAD, item, 0, LANG("~Load settings", "Einstellungen ~laden")},
    {1, 0, separator, MIA_DISABLED, nullptr},
    {1, SHL_MN_QUIT, item, 0, LANG("~Quit", "~Beenden")},
    {0, SHL_MN_START, item, 0, "~Start"},
    {0, SHL_MN_CONFIGURE, item, 0, LANG("C~onfigure", "~Einstellungen")},
    {0, SHL_MN_BOARDS, item, 0, LANG("~Boards", "~Bretter")},
    {0, SHL_MN_RESET, item, 0, LANG("~Reset dialog", "Dialog ~zurücksetzen")},
    {0, SHL_MN_HELP, submenu, 0, LANG("~Help", "~Hilfe")},
    {1, SHL_MN_GENERAL_HELP, item, 0, LANG("~General help...", "~Allgemeine Hilfe...")},
    {1, SHL_MN_HELP_CONTENTS, item, 0, LANG("Help ~Contents...", "Hilfe ~Inhalt...")},
    {1, 0, separator, MIA_DISABLED, nullptr},
    {1, SHL_MN_PRODINFO, item, 0, LANG("~Product Information...", "~Produkt Information...")},
};

}  // namespace

// Without WS_VISIBLE the dialog is created hidden, which leaves time to call set_about before it
// appears. The German height of 158 still clears the bitmap, whose top edge is at 104 + 48 = 152.
const zpm_dialog_template product_info =
    dialog(SHL_DLG_PRODINFO, LANG("Product Information", "Produkt Information"), 160, LANG(160, 158),
           0, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, product_info_controls);
const zpm_dialog_template main_window =
    dialog(SHL_DLG_MAIN, "ZNShell", LANG(321, 371), 173, 0, main_frame, main_window_controls);
// FCF_SCREENALIGN places the dialog relative to the screen, not to its owner. The widths follow
// the group box: 308 + 100 + 6 = 414 in English, 312 + 116 + 6 = 434 in German.
const zpm_dialog_template board_selection =
    dialog(SHL_DLG_BOARDSEL, LANG("ZNSetup - Boardselection", "ZNSetup - Brettauswahl"),
           LANG(414, 434), 170, WS_VISIBLE, dialog_frame | FCF_SCREENALIGN, board_selection_controls);
const zpm_dialog_template loading_notice =
    dialog(SHL_DLG_LOADING, "ZNShell", 148, 40, 0, dialog_frame, loading_notice_controls);
// The width is the label's plus 6 on each side: 187 + 12 = 199, or 209 + 12 = 221 in German.
const zpm_dialog_template alternative_list =
    dialog(SHL_DLG_ALTLIST,
           LANG("Settings for alternative filelist", "Einstellungen für alternative Fileliste"),
           LANG(199, 221), 94, WS_VISIBLE, dialog_frame, alternative_list_controls);
const zpm_dialog_template shell_settings =
    dialog(SHL_DLG_SETTINGS, LANG("ZNSHell - Settings", "ZNSHell - Einstellungen"), LANG(159, 198),
           LANG(113, 115), WS_VISIBLE, dialog_frame, shell_settings_controls);
// The menu is a resource of its own, found under 2100 and not under the main window's 300.
const zpm_menu_template main_menu = menu(SHL_MENU_MAIN, main_menu_items);

}  // namespace shl
