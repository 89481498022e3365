// The comment editor's main window, its dialog boxes and its menu
// (positions in dialog units, origin lower left; controls in tab order),
// and the resource table through which the window layer finds them.
#include "cmt_res.h"
#include "pmres/template_kit.h"

namespace {
using namespace pmres;

// LANG takes the English value first, then the German one. The controls below derive their sizes
// from these constants, so a change of width carries through.
constexpr short main_cx = LANG(372, 387);
constexpr short main_cy = LANG(156, 157);
// The entry field starts 4 units after the label and ends 6 before the right edge. In English the
// label covers 6 to 62 and the field 66 to 366 of 372; in German they cover 6 to 70 and 74 to 381
// of 387.
constexpr short file_label_cx = LANG(56, 64);

// The group box keeps 4 units to the left, right and top edges, and the comment field lies inside
// it. In English the box spans 4 to 368 and the field 10 to 362.
const zpm_control_template main_window_controls[] = {
    {ZPM_WC_STATIC, CMT_MAIN_GROUP, LANG("Comment", "Kommentar"), 4, 22, main_cx - 8, main_cy - 26,
     group_box},
    {ZPM_WC_MLE, CMT_MAIN_COMMENT, "", 10, 28, main_cx - 20, main_cy - 42,
     MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL | tab_stop},
    {ZPM_WC_STATIC, CMT_MAIN_FILE_LABEL, LANG("Selected File:", "Gewählte Datei:"), 6, 7,
     file_label_cx, 8, text_left},
    {ZPM_WC_ENTRYFIELD, CMT_MAIN_FILE, "", file_label_cx + 10, 7, main_cx - file_label_cx - 16, 8,
     entry_read_only},
};

// Positions are the same in both languages although the German dialog is 3 units lower; the
// bitmap, the topmost control, ends at 104 + 48 = 152 and fits in either. Its text "#4000" names a
// bitmap by resource number, which this library's table does not contain.
const zpm_control_template product_info_controls[] = {
    {ZPM_WC_STATIC, CMT_PI_NAME, "VODuzaror", 4, 92, 152, 8, text_centre},
    {ZPM_WC_STATIC, CMT_PI_LINE2, "(C) The Zarno Team", 4, 82, 152, 8, text_centre},
    {ZPM_WC_BUTTON, DID_OK, "OK", 60, 8, 40, 14, push_default},
    {ZPM_WC_STATIC, CMT_PI_CREDIT1, LANG("This program is a part", "Dieses Programm ist ein Teil"),
     4, 62, 152, 8, text_centre},
    {ZPM_WC_STATIC, CMT_PI_CREDIT2, LANG("of the Zarno package", "des Zarno-Paketes"), 4, 52, 152, 8,
     text_centre},
    {ZPM_WC_STATIC, CMT_PI_BITMAP, "#4000", 48, 104, 64, 48, bitmap},
};

constexpr short settings_cx = LANG(201, 223);
// This button and the check box below are defined once and placed in either order by the #if, so a
// changed position or text applies to both builds.
constexpr zpm_control_template ok_button = {ZPM_WC_BUTTON, DID_OK, "OK", 6, 4, 46, 14, push_default};
constexpr zpm_control_template save_position = {
    ZPM_WC_BUTTON, CMT_ST_SAVEPOS,
    LANG("Save windowposition at exit", "Fensterposition beim Beenden speichern"), 6, 23,
    settings_cx - 12, 10, check_tab};

// The German template has OK before the check box, so the tab order
// differs between the builds.
const zpm_control_template settings_controls[] = {
    {ZPM_WC_STATIC, CMT_ST_GROUP, "", 4, 38, settings_cx - 8, 36, group_box},
    {ZPM_WC_STATIC, CMT_ST_VIEWER_LABEL,
     LANG("Name and Path for JPEG-Viewer:", "Name und Verzeichnis des JPEG-Viewers:"), 10, 58,
     settings_cx - 20, 8, text_left},
    {ZPM_WC_ENTRYFIELD, CMT_ST_VIEWER, "", 12, 45, settings_cx - 24, 8, entry},
#if defined(PMRES_GERMAN)
    ok_button,
    save_position,
#else
    save_position,
    ok_button,
#endif
    {ZPM_WC_BUTTON, DID_CANCEL, LANG("Cancel", "Abbruch"), 56, 4, 46, 14, push},
    {ZPM_WC_BUTTON, CMT_ID_HELP, LANG("Help", "Hilfe"), 106, 4, 46, 14, push},
};

// The first number is the depth, and an item of depth 1 belongs to the submenu entry before it, so
// the order of rows shapes the menu. A tilde marks the mnemonic letter, which should differ among
// the items of one level.
const zpm_menu_item_template main_menu_items[] = {
    {0, CMT_MN_FILE, submenu, 0, LANG("~File", "~Datei")},
    {1, CMT_MN_SELECT, item, 0, LANG("Select ~File", "Datei ~wählen")},
    {1, CMT_MN_SAVE, item, 0, LANG("~Save", "~Speichern")},
    {1, CMT_MN_SAVE_AS, item, 0, LANG("Save ~as", "Speichern ~als")},
    {1, 0, separator, MIA_DISABLED, nullptr},
    {1, CMT_MN_QUIT, item, 0, LANG("~Quit", "~Beenden")},
    {0, CMT_MN_VIEW, item, 0, LANG("~View Picture", "Bild ~ansehen")},
    {0, CMT_MN_PREFERENCES, item, 0, LANG("~Preferences", "~Einstellungen")},
    {0, CMT_MN_HELP, submenu, 0, LANG("~Help", "~Hilfe")},
    {1, CMT_MN_GENERAL_HELP, item, 0, LANG("~General help...", "~Allgemeine Hilfe...")},
    {1, CMT_MN_HELP_CONTENTS, item, 0, LANG("Help ~Contents...", "Hilfe ~Inhalt...")},
    {1, 0, separator, MIA_DISABLED, nullptr},
    {1, CMT_MN_PRODINFO, item, 0, LANG("~Product Information...", "~Produkt Information...")},
};

// The zero is the window style: without WS_VISIBLE the template does not ask to be shown on
// loading, unlike the settings dialog.
const zpm_dialog_template main_window = dialog(
    CMT_DLG_MAIN,
    LANG("VODuzaror - Edit Comments in JPEG-Files", "VODuzaror - Kommentare in JPEG-Dateien bearbeiten"),
    main_cx, main_cy, 0,
    FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_DLGBORDER | FCF_SCREENALIGN,
    main_window_controls);
// Not moving with the owner is requested twice, as a frame style and as a frame creation flag.
const zpm_dialog_template product_info =
    dialog(CMT_DLG_PRODINFO, LANG("Product Information", "Produkt Information"), 160, LANG(160, 157),
           FS_NOMOVEWITHOWNER, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER | FCF_NOMOVEWITHOWNER,
           product_info_controls);
const zpm_dialog_template settings =
    dialog(CMT_DLG_SETTINGS, LANG("VODuzaror - Settings", "VODuzaror - Einstellungen"), settings_cx,
           78, WS_VISIBLE, dialog_frame, settings_controls);
const zpm_menu_template main_menu = menu(CMT_MENU_MAIN, main_menu_items);

}  // namespace

// The templates above are local to this file and reachable only through this table. The row of
// zeros ends it, so a new dialog or menu must be entered before that row. extern "C" also gives
// the const array external linkage, without which other modules could not see it.
extern "C" const zpm_resource zpm_resource_table[] = {
    {RT_DIALOG, CMT_DLG_MAIN, &main_window},
    {RT_DIALOG, CMT_DLG_PRODINFO, &product_info},
    {RT_DIALOG, CMT_DLG_SETTINGS, &settings},
    {RT_MENU, CMT_MENU_MAIN, &main_menu},
    {0, 0, nullptr},
};
