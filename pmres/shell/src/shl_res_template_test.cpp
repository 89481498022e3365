// The dialogs, menu and icons of both builds of shl_res.
#include "shl_res.h"
#include "template_checks.h"

namespace {
using namespace pmres_test;

// The tests list English and German values side by side, and the build being run decides which of
// them apply.
class shl_templates : public template_session {};

// This is the tab stop bit itself, handed to without() along with a row whose control must not
// carry it. Three page check boxes do have a tab stop and pass WS_TABSTOP to check() instead:
// SHL_P3_FROM_BBS, SHL_P3_OVERWRITE and SHL_P4_ARCTEST.
constexpr ULONG no_tab = WS_TABSTOP;  // check boxes of the pages carry none
// The frame shared by the dialogs that stand on their own; tests add the flags a dialog has beyond
// it. The page dialogs pass 0 because they are placed into the notebook and need no title bar or
// border.
constexpr ULONG box_frame = FCF_TITLEBAR | FCF_DLGBORDER;

// The template refers to bitmap 4500, which the library must not hold itself; the icons test
// checks its absence. The two credit lines keep the texts given here until set_about replaces them
// with a credit pair.
TEST_P(shl_templates, product_information) {
  expect_dialog(SHL_DLG_PRODINFO, {160, 160, 160, 158}, box_frame | FCF_SYSMENU, "Product Information",
                "Produkt Information",
                {centred(SHL_PI_NAME, "ZNShell"), centred(SHL_PI_LINE2, nullptr), push(DID_OK, "OK"),
                 centred(SHL_PI_CREDIT1, "This program is a part", "Dieses Programm ist ein Teil"),
                 centred(SHL_PI_CREDIT2, "of the Zarno package", "des Zarno-Paketes"),
                 image(SHL_PI_BITMAP, SS_BITMAP, "#4500")});
}

TEST_P(shl_templates, main_window) {
  expect_dialog(SHL_DLG_MAIN, {321, 173, 371, 173},
                box_frame | FCF_SYSMENU | FCF_MINMAX | FCF_SCREENALIGN, "ZNShell", nullptr,
                {image(SHL_MAIN_ICON, SS_ICON, "#200"),
                 row(SHL_MAIN_NOTEBOOK, ZPM_WC_NOTEBOOK,
                     BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | WS_TABSTOP | WS_VISIBLE)});
  // The binding differs between the builds, so it is checked apart from the shared styles above.
  // BKS_SOLIDBIND is the zero value of this bit: German must leave it clear, English must set it.
  // Index 1 relies on the notebook being the template's second control.
  ULONG binding = dialog(SHL_DLG_MAIN)->controls[1].style & BKS_SPIRALBIND;
  EXPECT_EQ(binding, german() ? BKS_SOLIDBIND : BKS_SPIRALBIND);
}

TEST_P(shl_templates, board_selection) {
  // WS_GROUP starts the radio button group at SHL_BS_EXCLUDE and must be missing from SHL_BS_WORK,
  // or each button would form a group of its own and choosing one would no longer switch the other
  // off. WS_GROUP on OK ends the group.
  expect_dialog(
      SHL_DLG_BOARDSEL, {414, 170, 434, 170}, box_frame | FCF_SCREENALIGN, "ZNSetup - Boardselection",
      "ZNSetup - Brettauswahl",
      {row(SHL_BS_LIST, ZPM_WC_LISTBOX, LS_MULTIPLESEL | WS_TABSTOP | WS_VISIBLE),
       group(SHL_BS_GROUP, "Boardselection", "Brettauswahl"),
       row(SHL_BS_EXCLUDE, ZPM_WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP | WS_VISIBLE, "exclude Boards",
           "Bretter ausschließen"),
       without(WS_GROUP, row(SHL_BS_WORK, ZPM_WC_BUTTON, BS_AUTORADIOBUTTON | WS_VISIBLE,
                             "work on Boards", "Bretter bearbeiten")),
       push(DID_OK, "OK", "Ok", BS_DEFAULT | WS_GROUP), push(DID_CANCEL, "Cancel", "Abbruch"),
       push(SHL_BS_RESET, "Reset", "Zurücksetzen"), image(SHL_BS_ICON, SS_ICON, "#202"),
       push(SHL_BS_CLEAR, "Clear", "Löschen"), push(SHL_ID_HELP, "Help", "Hilfe")});
  EXPECT_TRUE(dialog(SHL_DLG_BOARDSEL)->style & WS_VISIBLE);
}

TEST_P(shl_templates, page_boards) {
  expect_dialog(SHL_DLG_PAGE_BOARDS, {156, 84, 156, 84}, 0, nullptr, nullptr,
                {only(english_only, row(SHL_P1_BACKGROUND, ZPM_WC_STATIC, SS_BKGNDRECT | WS_VISIBLE)),
                 text(SHL_P1_START_LABEL, "Startboard", "Startbrett"), spin(SHL_P1_START),
                 text(SHL_P1_END_LABEL, "Endboard", "Endbrett"), spin(SHL_P1_END),
                 without(no_tab, check(SHL_P1_USE_SELECTION, "Use boardselection from dialog",
                                       "Gemachte Brettauswahl benutzen")),
                 without(no_tab, check(SHL_P1_USE_RANGE, "Use Start/Endboard", "Start/Endbrett benutzen")),
                 push(SHL_ID_HELP, "Help", "Hilfe")});
  const zpm_control_template& background = dialog(SHL_DLG_PAGE_BOARDS)->controls[0];
  // Only the English build has the background rectangle, as its first control. It must cover the
  // whole page, 156 by 84, the size of the dialog itself. In German controls[0] is some other
  // control, so its size is left unchecked.
  if (!german()) {
    EXPECT_EQ(background.cx, 156);
    EXPECT_EQ(background.cy, 84);
  }
}

TEST_P(shl_templates, page_lists) {
  // The two days labels form one phrase, "Number of Days" and "for news Filelist", so a new
  // wording has to read on from the first label to the second.
  expect_dialog(
      SHL_DLG_PAGE_LISTS, {157, 111, 165, 111}, 0, nullptr, nullptr,
      {without(no_tab, check(SHL_P2_FULL, "Generate complete Filelist", "Komplettfileliste erstellen")),
       without(no_tab, check(SHL_P2_SPECIAL, "Generate special Filelist", "Spezialfileliste erstellen")),
       without(no_tab, check(SHL_P2_NEW, "Generate news Filelist", "Liste der neuen Dateien erstellen")),
       without(no_tab, check(SHL_P2_TOP, "Generate Topdownloadstatistics", "Topdownloadstatistik erstellen")),
       without(no_tab, check(SHL_P2_ALT, "Generate alternative Filelist", "alternative Fileliste erstellen")),
       group(SHL_P2_DAYS_GROUP, ""), text(SHL_P2_DAYS_LABEL1, "Number of Days", "Anzahl Tage für Liste"),
       text(SHL_P2_DAYS_LABEL2, "for news Filelist", "der neuen Dateien"), spin(SHL_P2_DAYS),
       push(SHL_ID_HELP, "Help", "Hilfe")});
}

TEST_P(shl_templates, page_pictures) {
  // The comments group has a different id in each build, so code that looks it up by id has to
  // know the build; only() ties each row to the build that has it.
  expect_dialog(
      SHL_DLG_PAGE_PICTURES, {170, 91, 170, 93}, 0, nullptr, nullptr,
      {without(no_tab, check(SHL_P3_RESOLUTION, "Add Pictureresolution", "Bildauflösung eintragen")),
       without(no_tab, check(SHL_P3_RESCAN, "Rescan pictures for resinfo", "Alle Bilder erneut untersuchen")),
       without(no_tab, check(SHL_P3_PICDESC, "Get Picturedescription", "Bildkommentare lesen")),
       only(english_only, group(SHL_P3_COMMENTS_GROUP_ENG, "Comments")),
       only(german_only, group(SHL_P3_COMMENTS_GROUP_DEU, "JPEG-Kommentare")),
       check(SHL_P3_FROM_BBS, "Get Comment from FILES.BBS", "Kommentar aus FILES.BBS lesen", WS_TABSTOP),
       check(SHL_P3_OVERWRITE, "Overwrite existing comment", "existierenden überschreiben", WS_TABSTOP),
       push(SHL_ID_HELP, "Help", "Hilfe")});
}

TEST_P(shl_templates, page_filecheck) {
  expect_dialog(
      SHL_DLG_PAGE_FILECHECK, {180, 95, 180, 103}, 0, nullptr, nullptr,
      {without(no_tab, check(SHL_P4_ADOPT, "Adopt new files", "neue Files hinzufügen")),
       without(no_tab, check(SHL_P4_GET_DIZ, "Get FILE_ID.DIZ (for new files)",
                             "FILE_ID.DIZ lesen (für neue Files)")),
       without(no_tab, check(SHL_P4_CHECK_DIZ, "Check for FILE_ID.DIZ", "Auf FILE_ID.DIZ überprüfen")),
       group(SHL_P4_VIRUS_GROUP, "Virusscan", "Virustest"),
       without(no_tab, check(SHL_P4_VIRUS, "Check for viruses")),
       without(no_tab, check(SHL_P4_VIRUS_KILL, "Delete archives with infected files")),
       push(SHL_ID_HELP, "Help", "Hilfe"),
       check(SHL_P4_ARCTEST, "Test integrity of archives", "Integrität neuer Archive testen", WS_TABSTOP)});
}

TEST_P(shl_templates, page_misc) {
  expect_dialog(
      SHL_DLG_PAGE_MISC, {152, 80, 175, 81}, 0, nullptr, nullptr,
      {without(no_tab, check(SHL_P5_RESET_COUNTERS, "Reset Downloadcounters", "Downloadcounter zurücksetzen")),
       without(no_tab, check(SHL_P5_KILL_MISSING, "Kill entries for missing files",
                             "Einträge für fehlende Files löschen")),
       without(no_tab, check(SHL_P5_NO_LASTRUN, "Don't check for last rundate", "Letztes Laufdatum ignorieren")),
       without(no_tab, check(SHL_P5_EXT_SORT, "Extended sort", "Doppelte Einträge löschen")),
       without(no_tab, check(SHL_P5_IGNORE_DELAY, "Ignore delaytime", "Verzögerungszeit ignorieren")),
       without(no_tab, check(SHL_P5_VERBOSE, "Output processing to screen", "Zusatzinfos ausgeben")),
       push(SHL_ID_HELP, "Help", "Hilfe")});
}

TEST_P(shl_templates, loading_notice) {
  // There is no button and no system menu here, so the user gets no control for closing the notice
  // and the program has to take it down itself.
  expect_dialog(SHL_DLG_LOADING, {148, 40, 148, 40}, box_frame, "ZNShell", nullptr,
                {text(SHL_LD_LINE1, "Loading boarddata", "Brettdaten werden geladen"),
                 text(SHL_LD_LINE2, "please wait...", "bitte warten...")});
}

TEST_P(shl_templates, alternative_list) {
  // OK and Help are the only buttons; there is no Cancel, unlike in the board selection and the
  // settings.
  expect_dialog(SHL_DLG_ALTLIST, {199, 94, 221, 94}, box_frame, "Settings for alternative filelist",
                "Einstellungen für alternative Fileliste",
                {text(SHL_AL_NAME_LABEL, "Name of alternative filelist:", "Name der alternativen Fileliste:"),
                 entry(SHL_AL_NAME), entry(SHL_AL_TITLE),
                 text(SHL_AL_TITLE_LABEL, "Title of alternative filelist:",
                      "Überschrift der alternativen Fileliste:"),
                 push(DID_OK, "OK", "Ok"), push(SHL_ID_HELP, "Help", "Hilfe")});
  EXPECT_TRUE(dialog(SHL_DLG_ALTLIST)->style & WS_VISIBLE);
}

TEST_P(shl_templates, shell_settings) {
  // The check boxes here are not wrapped in without(no_tab): that rule concerns the notebook pages
  // only.
  expect_dialog(SHL_DLG_SETTINGS, {159, 113, 198, 115}, box_frame, "ZNSHell - Settings",
                "ZNSHell - Einstellungen",
                {push(DID_OK, "OK"), check(SHL_ST_LOG, "Log Zarno-Calls", "Zarno-Aufrufe mitprotokollieren"),
                 group(SHL_ST_GROUP, ""),
                 text(SHL_ST_DEFAULT_LABEL, "Default settingfile:", "Voreingestelltes Konfigurationsfile:"),
                 entry(SHL_ST_DEFAULT), push(SHL_ST_SELECT, "Select", "Wählen"),
                 push(SHL_ST_CLEAR, "Clear", "Löschen"),
                 check(SHL_ST_SAVEPOS, "Save windowposition at exit", "Fensterposition beim Beenden speichern"),
                 push(DID_CANCEL, "Cancel", "Abbruch"),
                 check(SHL_ST_SHOW, "Show Zarno-Execution", "Zarno-Ausfrührung anzeigen"),
                 push(SHL_ID_HELP, "Help", "Hilfe")});
}

TEST_P(shl_templates, main_menu) {
  // A row holds nesting level, id, style and both texts; level 1 rows belong to the nearest level
  // 0 row above, and separators have id 0 and no text. The letter after ~ is the mnemonic. Within
  // each menu these letters are distinct in either language, such as F, S, O, B, R and H in the
  // English bar, and a new item should keep that.
  expect_menu(SHL_MENU_MAIN,
              {{0, SHL_MN_FILE, MIS_TEXT | MIS_SUBMENU, "~File", "~Datei"},
               {1, SHL_MN_SAVE, MIS_TEXT, "~Save settings", "Einstellungen ~speichern"},
               {1, SHL_MN_LOAD, MIS_TEXT, "~Load settings", "Einstellungen ~laden"},
               {1, 0, MIS_SEPARATOR, nullptr, nullptr},
               {1, SHL_MN_QUIT, MIS_TEXT, "~Quit", "~Beenden"},
               {0, SHL_MN_START, MIS_TEXT, "~Start", "~Start"},
               {0, SHL_MN_CONFIGURE, MIS_TEXT, "C~onfigure", "~Einstellungen"},
               {0, SHL_MN_BOARDS, MIS_TEXT, "~Boards", "~Bretter"},
               {0, SHL_MN_RESET, MIS_TEXT, "~Reset dialog", "Dialog ~zurücksetzen"},
               {0, SHL_MN_HELP, MIS_TEXT | MIS_SUBMENU, "~Help", "~Hilfe"},
               {1, SHL_MN_GENERAL_HELP, MIS_TEXT, "~General help...", "~Allgemeine Hilfe..."},
               {1, SHL_MN_HELP_CONTENTS, MIS_TEXT, "Help ~Contents...", "Hilfe ~Inhalt..."},
               {1, 0, MIS_SEPARATOR, nullptr, nullptr},
               {1, SHL_MN_PRODINFO, MIS_TEXT, "~Product Information...", "~Produkt Information..."}});
}

TEST_P(shl_templates, icons) {
  expect_icon(SHL_ICO_MAIN);
  expect_icon(SHL_ICO_BOARDS);
  EXPECT_EQ(resource(RT_BITMAP, SHL_BMP_PRODINFO), nullptr) << "bitmap 4500 is the shell's own";
}

// The page dialog of each tab page is in the library.
TEST_P(shl_templates, every_page_dialog_is_there) {
  // SHL_PAGE_DIALOGS is indexed by page number, which starts at 1, so entry 0 is left out: the
  // loop runs from 1 to SHL_PAGE_COUNT, and the call after it passes the table from entry 1 with
  // the same count.
  for (LONG page = 1; page <= SHL_PAGE_COUNT; ++page) EXPECT_NE(dialog(SHL_PAGE_DIALOGS[page]), nullptr);
  expect_pages_fit(SHL_DLG_MAIN, SHL_MAIN_NOTEBOOK, SHL_PAGE_DIALOGS + 1, SHL_PAGE_COUNT);
}

// A further language needs more than a build entry here: the expected values come in English and
// German pairs, and german() tells only those two apart.
INSTANTIATE_TEST_SUITE_P(Builds, shl_templates,
                         ::testing::Values(build{"SHL_ENG", english}, build{"SHL_DEU", german}),
                         build_name);

}  // namespace
