// The five notebook pages of the shell's main window.
#include "pmres/template_kit.h"
#include "shell_templates.h"
#include "shl_res.h"

namespace shl {
namespace {
using namespace pmres;

// One text for the Help button of all five pages, fixed at compile time by the build's language.
constexpr const char* help_text = LANG("Help", "Hilfe");

// The background exists in one build only, so table positions shift by one between the languages:
// find controls by id, not by index. It covers the full 156 by 84 of the page and must be resized
// with it. The two boxes at the bottom are check boxes, not radio buttons, so nothing in the
// template stops both from being ticked.
const zpm_control_template page_boards_controls[] = {
#if !defined(PMRES_GERMAN)
    {ZPM_WC_STATIC, SHL_P1_BACKGROUND, "", 0, 0, 156, 84, background},
#endif
    {ZPM_WC_STATIC, SHL_P1_START_LABEL, LANG("Startboard", "Startbrett"), 6, 66, 50, 8, text_left},
    {ZPM_WC_SPINBUTTON, SHL_P1_START, "", 60, 64, 48, 12, spin},
    {ZPM_WC_STATIC, SHL_P1_END_LABEL, LANG("Endboard", "Endbrett"), 6, 50, 50, 8, text_left},
    {ZPM_WC_SPINBUTTON, SHL_P1_END, "", 60, 48, 48, 12, spin},
    {ZPM_WC_BUTTON, SHL_P1_USE_SELECTION,
     LANG("Use boardselection from dialog", "Gemachte Brettauswahl benutzen"), 6, 32, 146, 10, check},
    {ZPM_WC_BUTTON, SHL_P1_USE_RANGE, LANG("Use Start/Endboard", "Start/Endbrett benutzen"), 6, 21,
     146, 10, check},
    {ZPM_WC_BUTTON, SHL_ID_HELP, help_text, 6, 2, 46, 14, push},
};

// The five check boxes are 10 high and 11 apart, from 98 down to 54; the group box ends at 20 + 30
// = 50, so a sixth row needs a taller page. The two label lines read as one phrase beside the spin
// button. The template gives that button no limits; Presentation Manager takes them by message
// once the control exists.
const zpm_control_template page_lists_controls[] = {
    {ZPM_WC_BUTTON, SHL_P2_FULL, LANG("Generate complete Filelist", "Komplettfileliste erstellen"), 4,
     98, LANG(149, 157), 10, check},
    {ZPM_WC_BUTTON, SHL_P2_SPECIAL, LANG("Generate special Filelist", "Spezialfileliste erstellen"), 4,
     87, LANG(149, 157), 10, check},
    {ZPM_WC_BUTTON, SHL_P2_NEW,
     LANG("Generate news Filelist", "Liste der neuen Dateien erstellen"), 4, 76, LANG(149, 157), 10,
     check},
    {ZPM_WC_BUTTON, SHL_P2_TOP,
     LANG("Generate Topdownloadstatistics", "Topdownloadstatistik erstellen"), 4, 65, LANG(149, 157),
     10, check},
    {ZPM_WC_BUTTON, SHL_P2_ALT,
     LANG("Generate alternative Filelist", "alternative Fileliste erstellen"), 4, 54, LANG(149, 157),
     10, check},
    {ZPM_WC_STATIC, SHL_P2_DAYS_GROUP, "", 4, 20, LANG(149, 157), 30, group_box},
    {ZPM_WC_STATIC, SHL_P2_DAYS_LABEL1, LANG("Number of Days", "Anzahl Tage für Liste"), 10, 36,
     LANG(84, 94), 8, text_left},
    {ZPM_WC_STATIC, SHL_P2_DAYS_LABEL2, LANG("for news Filelist", "der neuen Dateien"), 10, 26,
     LANG(84, 94), 8, text_left},
    {ZPM_WC_SPINBUTTON, SHL_P2_DAYS, "", LANG(100, 108), 30, 44, 12, spin},
    {ZPM_WC_BUTTON, SHL_ID_HELP, help_text, 4, 2, 46, 14, push},
};

// The group box has a different id in each build, so code shared by both languages cannot look it
// up by one number. It spans 19 to 53 in both builds; the German check boxes above it stand 2
// units higher, which is the difference between the page heights 91 and 93.
const zpm_control_template page_pictures_controls[] = {
    {ZPM_WC_BUTTON, SHL_P3_RESOLUTION, LANG("Add Pictureresolution", "Bildauflösung eintragen"), 4,
     LANG(78, 80), 162, 10, check},
    {ZPM_WC_BUTTON, SHL_P3_RESCAN,
     LANG("Rescan pictures for resinfo", "Alle Bilder erneut untersuchen"), 4, LANG(67, 69), 162, 10,
     check},
    {ZPM_WC_BUTTON, SHL_P3_PICDESC, LANG("Get Picturedescription", "Bildkommentare lesen"), 4,
     LANG(56, 58), 162, 10, check},
    {ZPM_WC_STATIC, LANG(SHL_P3_COMMENTS_GROUP_ENG, SHL_P3_COMMENTS_GROUP_DEU),
     LANG("Comments", "JPEG-Kommentare"), 4, 19, 162, 34, group_box},
    {ZPM_WC_BUTTON, SHL_P3_FROM_BBS,
     LANG("Get Comment from FILES.BBS", "Kommentar aus FILES.BBS lesen"), 10, 33, 150, 10, check_tab},
    {ZPM_WC_BUTTON, SHL_P3_OVERWRITE,
     LANG("Overwrite existing comment", "existierenden überschreiben"), 10, 22, 150, 10, check_tab},
    {ZPM_WC_BUTTON, SHL_ID_HELP, help_text, 4, 2, 46, 14, push},
};

// The integrity test is last in the table but is drawn above the virus group, so tabbing reaches
// it after Help. The German group is 8 units taller (38, not 30), which pushes the four rows above
// it up by 8: the lowest goes from 49 to 57, and the page grows from 95 to 103.
const zpm_control_template page_filecheck_controls[] = {
    {ZPM_WC_BUTTON, SHL_P4_ADOPT, LANG("Adopt new files", "neue Files hinzufügen"), 4, LANG(82, 90),
     172, 10, check},
    {ZPM_WC_BUTTON, SHL_P4_GET_DIZ,
     LANG("Get FILE_ID.DIZ (for new files)", "FILE_ID.DIZ lesen (für neue Files)"), 4, LANG(71, 79),
     172, 10, check},
    {ZPM_WC_BUTTON, SHL_P4_CHECK_DIZ, LANG("Check for FILE_ID.DIZ", "Auf FILE_ID.DIZ überprüfen"), 4,
     LANG(60, 68), 172, 10, check},
    {ZPM_WC_STATIC, SHL_P4_VIRUS_GROUP, LANG("Virusscan", "Virustest"), 4, 17, 172, LANG(30, 38),
     group_box},
    {ZPM_WC_BUTTON, SHL_P4_VIRUS, "Check for viruses", 10, LANG(29, 33), 160, 10, check},
    {ZPM_WC_BUTTON, SHL_P4_VIRUS_KILL, "Delete archives with infected files", 10, LANG(19, 21), 160,
     10, check},
    {ZPM_WC_BUTTON, SHL_ID_HELP, help_text, 4, 1, 46, 14, push},
    {ZPM_WC_BUTTON, SHL_P4_ARCTEST,
     LANG("Test integrity of archives", "Integrität neuer Archive testen"), 4, LANG(49, 57), 172, 10,
     check_tab},
};

// Rows are 10 high and exactly 10 apart, so they touch. The lowest starts at 18 and Help ends at 1
// + 14 = 15, which leaves no room for another row without raising the page height.
const zpm_control_template page_misc_controls[] = {
    {ZPM_WC_BUTTON, SHL_P5_RESET_COUNTERS,
     LANG("Reset Downloadcounters", "Downloadcounter zurücksetzen"), 4, 68, LANG(144, 167), 10, check},
    {ZPM_WC_BUTTON, SHL_P5_KILL_MISSING,
     LANG("Kill entries for missing files", "Einträge für fehlende Files löschen"), 4, 58,
     LANG(144, 167), 10, check},
    {ZPM_WC_BUTTON, SHL_P5_NO_LASTRUN,
     LANG("Don't check for last rundate", "Letztes Laufdatum ignorieren"), 4, 48, LANG(144, 167), 10,
     check},
    {ZPM_WC_BUTTON, SHL_P5_EXT_SORT, LANG("Extended sort", "Doppelte Einträge löschen"), 4, 38,
     LANG(144, 167), 10, check},
    {ZPM_WC_BUTTON, SHL_P5_IGNORE_DELAY, LANG("Ignore delaytime", "Verzögerungszeit ignorieren"), 4,
     28, LANG(144, 167), 10, check},
    {ZPM_WC_BUTTON, SHL_P5_VERBOSE, LANG("Output processing to screen", "Zusatzinfos ausgeben"), 4, 18,
     LANG(144, 167), 10, check},
    {ZPM_WC_BUTTON, SHL_ID_HELP, help_text, 4, 1, 46, 14, push},
};

}  // namespace

// Pages are built with page(), which takes no title or frame flags, as the notebook supplies the
// surroundings.
const zpm_dialog_template page_boards = page(SHL_DLG_PAGE_BOARDS, 156, 84, page_boards_controls);
// Width is the check boxes' plus 4 on each side: 149 + 8 = 157, or 157 + 8 = 165 in German.
const zpm_dialog_template page_lists =
    page(SHL_DLG_PAGE_LISTS, LANG(157, 165), 111, page_lists_controls);
const zpm_dialog_template page_pictures =
    page(SHL_DLG_PAGE_PICTURES, 170, LANG(91, 93), page_pictures_controls);
// The widest page, 172 + 8 = 180 in both languages; only its height depends on the build.
const zpm_dialog_template page_filecheck =
    page(SHL_DLG_PAGE_FILECHECK, 180, LANG(95, 103), page_filecheck_controls);
// The top row ends at 68 + 10 = 78, just inside the height of 80 or 81.
const zpm_dialog_template page_misc = page(SHL_DLG_PAGE_MISC, LANG(152, 175), LANG(80, 81),
                                           page_misc_controls);

}  // namespace shl
