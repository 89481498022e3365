// The installer's dialogs and icon: its own, in both languages, since it
// runs before any language library is installed.
#include <array>

#include "install_ids.h"

namespace {

// Each name below already includes WS_VISIBLE, so a control built from them needs no further flag
// to be seen. WS_TABSTOP is given just to controls that take input, not to the static texts.
constexpr ULONG tab = WS_TABSTOP | WS_VISIBLE;
constexpr ULONG text_left = SS_TEXT | DT_LEFT | WS_VISIBLE;
constexpr ULONG text_centre = SS_TEXT | DT_CENTER | WS_VISIBLE;
constexpr ULONG entry = ES_MARGIN | ES_AUTOSCROLL | tab;
constexpr ULONG check = BS_AUTOCHECKBOX | tab;
constexpr ULONG push = BS_PUSHBUTTON | tab;
// There is no sizing border: the controls stand at fixed places and would not follow a change of
// size.
constexpr ULONG frame = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;

// The number comes from the array's type, so adding a control to a list updates its template. A
// plain pointer does not compile here.
template <typename T, std::size_t N>
constexpr unsigned count(const T (&)[N]) { return N; }

// The four numbers are x, y, width and height, counted from the lower left corner as in
// Presentation Manager, so larger y values stand higher. The three buttons fill the width of 200
// with gaps of 8: 8 to 64, 72 to 128 and 136 to 192. Both questions are shown together, as no
// language is known yet.
const zpm_control_template language_controls[] = {
    {ZPM_WC_STATIC, ZI_LANG_NAME, "ZEVedidiv", 40, 92, 150, 10, text_centre},
    {ZPM_WC_STATIC, ZI_LANG_PURPOSE, "Installprogram for Zarno", 40, 80, 150, 8, text_centre},
    {ZPM_WC_STATIC, ZI_LANG_ASK_ENG, "Select language to use", 8, 56, 184, 8, text_centre},
    {ZPM_WC_STATIC, ZI_LANG_ASK_DEU, "Bitte gewuenschte Sprache waehlen", 8, 46, 184, 8, text_centre},
    {ZPM_WC_BUTTON, ZI_LANG_ENGLISH, "English", 8, 10, 56, 14, push | WS_GROUP},
    {ZPM_WC_BUTTON, DID_CANCEL, "Abort", 72, 10, 56, 14, push | BS_DEFAULT},
    {ZPM_WC_BUTTON, ZI_LANG_GERMAN, "Deutsch", 136, 10, 56, 14, push},
    {ZPM_WC_STATIC, ZI_ICON, "#1000", 12, 78, 20, 20, SS_ICON | WS_VISIBLE},
};
const zpm_dialog_template language_dialog = {
    ZI_DLG_LANGUAGE, "ZEVedidiv", 0, 0, 200, 110, 0, frame, ZPM_CP_UTF8,
    count(language_controls), language_controls};

// The list is not in visual order: the temporary directory at y 82 and 72 follows the buttons at y
// 8. Entry fields start empty and boxes unchecked; install_settings_dlg_proc fills them on
// WM_INITDLG. DID_CANCEL is the platform's id, so the Escape key arrives as the same command.
const zpm_control_template settings_eng_controls[] = {
    {ZPM_WC_STATIC, ZI_SET_DEST_LABEL, "Destination directory:", 8, 106, 240, 8, text_left},
    {ZPM_WC_ENTRYFIELD, ZI_SET_DEST, "", 10, 96, 236, 8, entry},
    {ZPM_WC_BUTTON, ZI_SET_UPDATE, "Only make an update", 8, 56, 200, 10, check},
    {ZPM_WC_BUTTON, ZI_SET_DESKTOP, "Generate desktopicons", 8, 44, 200, 10, check},
    {ZPM_WC_BUTTON, ZI_SET_START, "Start installation", 8, 8, 100, 14, push | BS_DEFAULT | WS_GROUP},
    {ZPM_WC_BUTTON, DID_CANCEL, "Abort installation", 116, 8, 100, 14, push},
    {ZPM_WC_STATIC, ZI_SET_TMP_LABEL_ENG, "Temporary directory:", 8, 82, 240, 8, text_left},
    {ZPM_WC_ENTRYFIELD, ZI_SET_TMP, "", 10, 72, 236, 8, entry},
    {ZPM_WC_BUTTON, ZI_SET_CONFIG, "Update CONFIG.SYS if necessary", 8, 32, 200, 10, check},
};
const zpm_dialog_template settings_eng_dialog = {
    ZI_DLG_SETTINGS_ENG, "Installationsettings", 0, 0, 256, 122, 0, frame, ZPM_CP_UTF8,
    count(settings_eng_controls), settings_eng_controls};

// Keeps the ids and the order of the English list, as the shared dialog procedure needs. Only
// widths differ: with buttons of 110 the second one moves to 8 + 110 + 8 = 126, and the last check
// box is 220 wide.
const zpm_control_template settings_deu_controls[] = {
    {ZPM_WC_STATIC, ZI_SET_DEST_LABEL, "Zielverzeichnis:", 8, 106, 240, 8, text_left},
    {ZPM_WC_ENTRYFIELD, ZI_SET_DEST, "", 10, 96, 236, 8, entry},
    {ZPM_WC_BUTTON, ZI_SET_UPDATE, "Nur ein Update durchführen", 8, 56, 200, 10, check},
    {ZPM_WC_BUTTON, ZI_SET_DESKTOP, "Icons auf dem Desktop erzeugen", 8, 44, 200, 10, check},
    {ZPM_WC_BUTTON, ZI_SET_START, "Installation beginnen", 8, 8, 110, 14, push | BS_DEFAULT | WS_GROUP},
    {ZPM_WC_BUTTON, DID_CANCEL, "Installation abbrechen", 126, 8, 110, 14, push},
    {ZPM_WC_STATIC, ZI_SET_TMP_LABEL_DEU, "Temporäres Verzeichniss:", 8, 82, 240, 8, text_left},
    {ZPM_WC_ENTRYFIELD, ZI_SET_TMP, "", 10, 72, 236, 8, entry},
    {ZPM_WC_BUTTON, ZI_SET_CONFIG, "CONFIG.SYS aktualisieren, falls notwendig", 8, 32, 220, 10, check},
};
// The labels hold umlauts as UTF-8 bytes, so the code page given here must match the encoding of
// this source.
const zpm_dialog_template settings_deu_dialog = {
    ZI_DLG_SETTINGS_DEU, "Installationseinstellungen", 0, 0, 256, 122, 0, frame, ZPM_CP_UTF8,
    count(settings_deu_controls), settings_deu_controls};

// The two empty texts are filled while the installer runs; install_files sets ZI_PROG_DEST. Both
// end at the same right edge, 40 + 180 = 98 + 122 = 220, within the dialog's width of 228.
const zpm_control_template progress_eng_controls[] = {
    {ZPM_WC_STATIC, ZI_PROG_TO_LABEL, "Installing Zarno to:", 40, 48, 180, 8, text_left},
    {ZPM_WC_STATIC, ZI_PROG_DEST, "", 40, 38, 180, 8, text_left},
    {ZPM_WC_STATIC, ZI_PROG_ITEM_LABEL, "Installing:", 40, 22, 56, 8, text_left},
    {ZPM_WC_STATIC, ZI_PROG_ITEM, "", 98, 22, 122, 8, text_left},
    {ZPM_WC_STATIC, ZI_ICON, "#1000", 10, 30, 20, 20, SS_ICON | WS_VISIBLE},
};
const zpm_dialog_template progress_eng_dialog = {
    ZI_DLG_PROGRESS_ENG, "Installation", 0, 0, 228, 64, 0, frame, ZPM_CP_UTF8,
    count(progress_eng_controls), progress_eng_controls};

// Same ids and places as in the English list; the two middle rows are swapped, which does not show
// because the coordinates decide the position.
const zpm_control_template progress_deu_controls[] = {
    {ZPM_WC_STATIC, ZI_PROG_TO_LABEL, "Installiere Zarno nach:", 40, 48, 180, 8, text_left},
    {ZPM_WC_STATIC, ZI_PROG_ITEM_LABEL, "Installiere:", 40, 22, 56, 8, text_left},
    {ZPM_WC_STATIC, ZI_PROG_DEST, "", 40, 38, 180, 8, text_left},
    {ZPM_WC_STATIC, ZI_PROG_ITEM, "", 98, 22, 122, 8, text_left},
    {ZPM_WC_STATIC, ZI_ICON, "#1000", 10, 30, 20, 20, SS_ICON | WS_VISIBLE},
};
const zpm_dialog_template progress_deu_dialog = {
    ZI_DLG_PROGRESS_DEU, "Installation", 0, 0, 228, 64, 0, frame, ZPM_CP_UTF8,
    count(progress_deu_controls), progress_deu_controls};

// The field is read-only but can still be scrolled; notice_dlg_proc puts the text in. The button
// is centred in the width of 300: 125 + 50 / 2 = 150.
const zpm_control_template notice_controls[] = {
    {ZPM_WC_MLE, ZI_NOTICE_TEXT, "", 8, 28, 284, 146,
     MLS_READONLY | MLS_WORDWRAP | MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL | tab},
    {ZPM_WC_BUTTON, DID_OK, "OK", 125, 6, 50, 14, push | BS_DEFAULT | WS_GROUP},
};
const zpm_dialog_template notice_dialog = {
    ZI_DLG_NOTICE, "ZEVedidiv", 0, 0, 300, 180, 0, frame, ZPM_CP_UTF8,
    count(notice_controls), notice_controls};

// A box in the package's blue with a white arrow pointing down into it.
constexpr std::array<unsigned, 32 * 32> icon_pixels = [] {
  // Runs at compile time, so the picture is a constant and nothing is drawn when the installer
  // starts.
  std::array<unsigned, 32 * 32> p{};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The lower half, rows 16 to 31, in columns 4 to 27.
      bool box = y >= 16 && x >= 4 && x < 28;
      // Half the arrow's width in a row. Rows above 10 form the shaft with 3, columns 13 to 18.
      // The head starts in row 10 with 12, columns 4 to 27, and loses 2 a row until row 15 has 12
      // - 10 = 2, columns 14 to 17.
      int half = y < 10 ? 3 : 12 - (y - 10) * 2;
      bool arrow = y >= 2 && y < 16 && x >= 16 - half && x < 16 + half && half > 0;
      // Rows are stored one after another, 32 pixels each, with row 0 at the top. Pixels outside
      // both shapes stay 0.
      p[y * 32 + x] = arrow ? 0xFFF8F8F8u : box ? 0xFF2050A0u : 0u;
    }
  return p;
}();
// Holds just a pointer to the pixels, which stay valid because the array has static storage.
const zpm_image icon = {32, 32, icon_pixels.data()};

}  // namespace

// The type in the first field tells what the pointer refers to: a dialog template for RT_DIALOG,
// an image for RT_POINTER. A new dialog must be entered above the row of zeros, which ends the
// table. The extern declaration in install_ids.h gives this const array external linkage; without
// that include it would be private to this source.
const zpm_resource installer_resources[] = {
    {RT_DIALOG, ZI_DLG_LANGUAGE, &language_dialog},
    {RT_DIALOG, ZI_DLG_SETTINGS_ENG, &settings_eng_dialog},
    {RT_DIALOG, ZI_DLG_SETTINGS_DEU, &settings_deu_dialog},
    {RT_DIALOG, ZI_DLG_PROGRESS_ENG, &progress_eng_dialog},
    {RT_DIALOG, ZI_DLG_PROGRESS_DEU, &progress_deu_dialog},
    {RT_DIALOG, ZI_DLG_NOTICE, &notice_dialog},
    {RT_POINTER, ZI_ICON, &icon},
    {0, 0, nullptr},
};
