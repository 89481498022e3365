// The editor's main window and its dialog boxes (positions in dialog
// units, origin lower left; controls in tab order).
#include "pmres/template_kit.h"
#include "setup_templates.h"
#include "stp_res.h"

namespace stp {
namespace {
using namespace pmres;

constexpr const char* help_text = LANG("Help", "Hilfe");
constexpr const char* cancel_text = LANG("Cancel", "Abbruch");

// set_about later replaces the texts of the two credit controls, so they must keep their
// identifiers. "#4000" names the bitmap by its resource number. The picture is centred: (160 - 64)
// / 2 = 48.
const zpm_control_template product_info_controls[] = {
    {ZPM_WC_STATIC, STP_PI_NAME, "ZNSetup", 4, 94, 152, 8, text_centre},
    {ZPM_WC_STATIC, STP_PI_LINE2, "(C) The Zarno Team", 4, 84, 152, 8, text_centre},
    {ZPM_WC_BUTTON, DID_OK, "OK", 60, 8, 40, 14, push_default},
    {ZPM_WC_STATIC, STP_PI_CREDIT1, LANG("This program is a part", "Dieses Programm ist ein Teil"),
     4, 64, 152, 8, text_centre},
    {ZPM_WC_STATIC, STP_PI_CREDIT2, LANG("of the Zarno package", "des Zarno-Paketes"), 4, 54, 152, 8,
     text_centre},
    {ZPM_WC_STATIC, STP_PI_BITMAP, "#4000", 48, 106, 64, 48, bitmap},
};

// The notebook leaves its pages 220 x 141 (237 wide for the virus page)
// beside the tabs on the right.
const zpm_control_template main_window_controls[] = {
    {ZPM_WC_NOTEBOOK, STP_MAIN_NOTEBOOK, "", 4, 20, 403, 157,
     BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_SPIRALBIND | BKS_STATUSTEXTRIGHT | tab_stop},
    {ZPM_WC_BUTTON, STP_MAIN_CONFIGURE, LANG("Configuration", "Einstellungen"), 6, 3, 66, 14, push},
    {ZPM_WC_BUTTON, STP_MAIN_SAVE, LANG("Save", "Speichern"), 76, 3, 56, 14, push},
    // The icon is 32 pixels square: 21 x 16 dialog units in the German build.
    // A logo to click, no stop of the Tab key.
    {ZPM_WC_BUTTON, STP_MAIN_ICON_BUTTON, "#200", LANG(190, 195), 2, LANG(30, 21),
     LANG(17, 16), BS_PUSHBUTTON | BS_NOBORDER | visible},
    {ZPM_WC_BUTTON, STP_ID_HELP, help_text, 291, 3, 56, 14, push},
    {ZPM_WC_BUTTON, STP_MAIN_QUIT, LANG("Quit", "Beenden"), 351, 3, 56, 14, push},
};

// Four columns of eight flags, Group A on the left; see stp_flag_box_id.
constexpr short column_x(int column) { return static_cast<short>(LANG(10, 10) + column * LANG(92, 95)); }
// The origin is at the bottom, so y falls as the digit rises: digit 0 sits at 86, digit 7 at 30.
// The step equals the height of a box, so the rows touch without overlapping.
constexpr short flag_y(int digit) { return static_cast<short>(86 - digit * 8); }
// Six units less than the column step in either language (92 - 86, 95 - 89), which leaves a gap
// between neighbouring groups.
constexpr short column_cx = LANG(86, 89);

// Identifiers count down from the last box to match stp_flag_box_id. Flag B3 is column 1, digit 3:
// 1433 - 8 - 3 = 1422, which is 1402 plus bit 20. The digit must be a literal because # turns it
// into the label; the letter shows only in the title of the group.
#define FLAG_BOX(column, digit, style)                                                      \
  {ZPM_WC_BUTTON, static_cast<USHORT>(STP_FL_LAST_BOX - (column) * 8 - (digit)), "Flag " #digit, \
   static_cast<short>(column_x(column) + 6), flag_y(digit), 70, 8, (style)}
// WS_GROUP goes on the first box of column 0 alone, so the 32 boxes form one group for the arrow
// keys, up to the OK button.
#define FLAG_COLUMN(column)                                                                  \
  FLAG_BOX(column, 0, (column) == 0 ? check_tab | WS_GROUP : check_tab),                     \
      FLAG_BOX(column, 1, check_tab), FLAG_BOX(column, 2, check_tab),                        \
      FLAG_BOX(column, 3, check_tab), FLAG_BOX(column, 4, check_tab),                        \
      FLAG_BOX(column, 5, check_tab), FLAG_BOX(column, 6, check_tab), FLAG_BOX(column, 7, check_tab)

// The columns expand in the order A to D, which gives the Tab order A0 to D7. The last column ends
// at 372 (English) or 384 (German), 4 units inside the outer group's right edge.
const zpm_control_template flag_selection_controls[] = {
    {ZPM_WC_STATIC, STP_FL_BACKGROUND, "", 6, 22, LANG(368, 380), 84, background},
    {ZPM_WC_STATIC, STP_FL_GROUP, "Flags", 4, 20, LANG(372, 384), 96, group_box},
    {ZPM_WC_STATIC, STP_FL_GROUP_C, LANG("Group C", "Gruppe C"), column_x(2), 24, column_cx, 80,
     group_box},
    {ZPM_WC_STATIC, STP_FL_GROUP_D, LANG("Group D", "Gruppe D"), column_x(3), 24, column_cx, 80,
     group_box},
    {ZPM_WC_STATIC, STP_FL_GROUP_B, LANG("Group B", "Gruppe B"), column_x(1), 24, column_cx, 80,
     group_box},
    {ZPM_WC_STATIC, STP_FL_GROUP_A, LANG("Group A", "Gruppe A"), column_x(0), 24, column_cx, 80,
     group_box},
    FLAG_COLUMN(0),
    FLAG_COLUMN(1),
    FLAG_COLUMN(2),
    FLAG_COLUMN(3),
    {ZPM_WC_BUTTON, DID_OK, "OK", 6, 2, 50, 14, push_default | WS_GROUP},
    {ZPM_WC_BUTTON, DID_CANCEL, cancel_text, 60, 2, 50, 14, push},
    {ZPM_WC_BUTTON, STP_FL_COMBINE, LANG("Combine", "Kombinieren"), 130, 4, 80, 10, check_tab},
    {ZPM_WC_BUTTON, STP_ID_HELP, help_text, LANG(324, 336), 2, 50, 14, push},
};

#undef FLAG_COLUMN
#undef FLAG_BOX

// The check box is as wide as its text needs in each language, and the dialog width follows it: 6
// + 147 + 6 = 159 and 6 + 185 + 6 = 197.
const zpm_control_template editor_settings_controls[] = {
    {ZPM_WC_BUTTON, STP_ST_SAVEPOS,
     LANG("Save windowposition at exit", "Fensterposition beim Beenden speichern"), 6, 30,
     LANG(147, 185), 10, check_tab},
    {ZPM_WC_BUTTON, DID_OK, "OK", 6, 6, 46, 14, push_default},
    {ZPM_WC_BUTTON, DID_CANCEL, cancel_text, 56, 6, 46, 14, push},
    {ZPM_WC_BUTTON, STP_ID_HELP, help_text, 106, 6, 46, 14, push},
};

}  // namespace

// Style 0 leaves out WS_VISIBLE, so the dialog is hidden when loaded and its texts can be set
// before it is shown. The template keeps a pointer to the control array, which therefore has to be
// static.
const zpm_dialog_template product_info =
    dialog(STP_DLG_PRODINFO, LANG("Product Information", "Produkt Information"), 160, LANG(162, 164),
           0, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, product_info_controls);
// The width is the notebook's right edge plus its left margin: 4 + 403 + 4 = 411. A wider notebook
// needs a wider window, and the Quit button, which ends at 407 too, moved along.
const zpm_dialog_template main_window =
    dialog(STP_DLG_MAIN, "ZNSetup", 411, LANG(181, 179), 0, main_frame, main_window_controls);
// The width follows the outer group: 4 + 372 + 4 = 380 in English, 4 + 384 + 4 = 392 in German.
const zpm_dialog_template flag_selection =
    dialog(STP_DLG_FLAGS, LANG("ZNSetup - Flagselection", "ZNSetup - Flagwahl"), LANG(380, 392), 117,
           WS_VISIBLE, dialog_frame, flag_selection_controls);
const zpm_dialog_template editor_settings =
    dialog(STP_DLG_SETTINGS, LANG("ZNSetup - Configuration", "ZNSetup - Einstellungen"),
           LANG(159, 197), 50, WS_VISIBLE, dialog_frame, editor_settings_controls);

}  // namespace stp
