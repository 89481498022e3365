// The fourteen notebook pages of the editor (positions in dialog units,
// origin lower left; controls in tab order). Every page is a frame
// without title, frame controls or border.
#include "pmres/template_kit.h"
#include "setup_templates.h"
#include "stp_res.h"

namespace stp {
namespace {
using namespace pmres;

// The one word for the Help button of all the pages, which get it through help_button().
constexpr const char* help_text = LANG("Help", "Hilfe");
// The identifier is the same on each page, so one command handler can serve them all and has to
// learn the page from the dialog the command came from.
constexpr zpm_control_template help_button(short x, short y) {
  return {ZPM_WC_BUTTON, STP_ID_HELP, help_text, x, y, 50, 14, push};
}
// A label is one line, 8 units high; a longer caption is made of two labels. extra is added to the
// style, mostly to start a new control group with WS_GROUP.
constexpr zpm_control_template label(USHORT id, const char* text, short x, short y, short cx,
                                     ULONG extra = 0) {
  return {ZPM_WC_STATIC, id, text, x, y, cx, 8, text_left | extra};
}
// The field starts empty, and the template sets no text limit, so both the contents and any limit
// are up to the program.
constexpr zpm_control_template field(USHORT id, short x, short y, short cx) {
  return {ZPM_WC_ENTRYFIELD, id, "", x, y, cx, 8, entry};
}
// The button toggles its own check mark when clicked; the program need only set the state at the
// start and query it afterwards.
constexpr zpm_control_template box(USHORT id, const char* text, short x, short y, short cx) {
  return {ZPM_WC_BUTTON, id, text, x, y, cx, 10, check_tab};
}
// The left edge is fixed at 4, and the default width of 212 leaves the same margin on the right of
// a 220-unit page. cx comes after extra, so a caller that changes the width must pass a style as
// well.
constexpr zpm_control_template group(USHORT id, const char* text, short y, short cy, ULONG extra = 0,
                                     short cx = 212) {
  return {ZPM_WC_STATIC, id, text, 4, y, cx, cy, group_box | extra};
}

// Three pairs of label and field, 28 units apart. Each field lies 11 units below its label and 2
// units further in.
const zpm_control_template sysop_controls[] = {
    label(STP_P1_SYSOP_LABEL, LANG("Name of Sysop:", "Name des Sysops:"), 8, 108, 198),
    field(STP_P1_SYSOP, 10, 97, 194),
    label(STP_P1_BBS_LABEL, LANG("Name of BBS:", "Name der Mailbox:"), 8, 80, 198),
    field(STP_P1_BBS, 10, 69, 194),
    label(STP_P1_INFO_LABEL, LANG("Infoline about BBS:", "Infozeile zur Mailbox:"), 8, 52, 198),
    field(STP_P1_INFO, 10, 41, 194),
    help_button(8, 6),
};

// Array order is Tab order: the Help button stands before the SYSFILE field, so Tab reaches it
// first although it sits at the bottom. The two archiver labels form one caption over two lines.
// Label 505 is also used on pages 3 and 4; identifiers need to be unique only within a dialog.
const zpm_control_template lists_controls[] = {
    label(STP_P2_TOP_LABEL, LANG("Name and path of topdownbulletin:", "Name und Pfad für Topdownbulletin:"), 8, 124,
          204),
    field(STP_P2_TOP, 10, 113, 200),
    label(STP_P2_ARCHIVER_LABEL1, LANG("Name and commandswitches", "Name und Kommandozeilenparameter"), 8, 94, 204),
    label(STP_P2_ARCHIVER_LABEL2, LANG("of archiver to use:", "des zu benutzenden Packers:"), 8, 85, 204),
    field(STP_P2_ARCHIVER, 10, 74, 200),
    help_button(8, 6),
    label(STP_P2_SYSFILE_LABEL, LANG("Directory with SYSFILE.DAT:", "Verzeichnis mit SYSFILE.DAT:"), 8, 55, 204),
    field(STP_P2_SYSFILE, 10, 44, 200),
};

// Pages 3 and 4 share the group and the labels; only the fields differ.
#define LIST_PAGE(group_text, packed_text, packed, backup, name, unpacked)                      \
  {                                                                                              \
    group(STP_LIST_GROUP, group_text, 30, 110),                                                  \
        label(STP_LIST_PACKED_LABEL, packed_text, 10, 122, 200), field(packed, 12, 111, 196),    \
        label(STP_LIST_BACKUP_LABEL,                                                             \
              LANG("Path for backup of packed file:", "Verzeichnis für den Backup der Liste:"), 10, \
              98, 200),                                                                          \
        field(backup, 12, 87, 196),                                                              \
        label(STP_LIST_NAME_LABEL,                                                               \
              LANG("Name of packed file (without path):", "Name des gepackten Files (ohne Verz.):"), \
              10, 74, 200),                                                                      \
        field(name, 12, 63, 196),                                                                \
        label(STP_LIST_UNPACKED_LABEL,                                                           \
              LANG("Name and path of unpacked file:", "Name und Verzeichnis der ungep. Datei:"), 10, \
              50, 200),                                                                          \
        field(unpacked, 12, 39, 196), help_button(8, 8),                                         \
  }

// The field identifiers follow the macro's order: packed, backup, name, unpacked. All are plain
// USHORT values, so the compiler does not notice two that are swapped.
const zpm_control_template full_list_controls[] = LIST_PAGE(
    LANG("Total Filelist", "komplette Fileliste"),
    LANG("Path for packed file:", "Verzeichnis für die gepackte Datei:"), STP_P3_PACKED,
    STP_P3_BACKUP, STP_P3_NAME, STP_P3_UNPACKED);
// Code that reads or fills this page must use the STP_P4 field identifiers; the labels and the
// group answer to the same ones as on page 3.
const zpm_control_template new_list_controls[] = LIST_PAGE(
    LANG("New Filelist", "Liste der neuen Files"),
    LANG("Patch for packed file:", "Verzeichnis für die gepackte Datei:"), STP_P4_PACKED,
    STP_P4_BACKUP, STP_P4_NAME, STP_P4_UNPACKED);

#undef LIST_PAGE

// Laid out by hand instead of with LIST_PAGE: the rows are 22 units apart rather than 24, which
// frees the strip below the group for the flags, and the identifiers are this page's own. The
// flags field is read-only and no Tab stop; its contents change through the Choose button.
const zpm_control_template special_list_controls[] = {
    group(STP_P5_GROUP, LANG("Special Filelist", "Liste der speziellen Bretter"), 42, 98),
    label(STP_P5_PACKED_LABEL,
          LANG("Path for packed file:", "Verzeichnis der gepackten Datei:"), 10, 122, 200),
    field(STP_P5_PACKED, 12, 112, 196),
    label(STP_P5_BACKUP_LABEL,
          LANG("Path for backup of packed file:", "Verzeichnis für den Backup der Liste:"), 10, 100,
          200),
    field(STP_P5_BACKUP, 12, 90, 196),
    label(STP_P5_NAME_LABEL,
          LANG("Name of packed file (without path):", "Name der gepackten Datei (ohne Verz.):"), 10,
          78, 200),
    field(STP_P5_NAME, 12, 68, 196),
    label(STP_P5_UNPACKED_LABEL,
          LANG("Name and path of unpacked file:", "Name und Verzeichnis der ungep. Datei:"), 10, 56,
          200),
    field(STP_P5_UNPACKED, 12, 46, 196),
    label(STP_P5_FLAGS_LABEL, LANG("Flag for List:", "Flag für Liste:"), 8, 27, 62),
    {ZPM_WC_ENTRYFIELD, STP_P5_FLAGS, "", 72, 27, 86, 8, entry_read_only},
    {ZPM_WC_BUTTON, STP_ID_CHOOSE, LANG("Choose", "Wählen"), 164, 24, 50, 14, push},
    help_button(8, 5),
};

// The bracket fields share a line with their labels, so label and field have the same y. The MOD
// caption takes two lines, at 62 and 53, and its single field at 57 is centred beside them.
const zpm_control_template misc1_controls[] = {
    group(STP_P6_BRACKETS_GROUP,
          LANG("Brackets for downloadcounter", "Klammerzeichen der Downloadcounter"), 108, 30,
          WS_GROUP),
    label(STP_P6_LEFT_LABEL, LANG("Left:", "Links:"), 10, 115, 30),
    field(STP_P6_LEFT, 44, 115, 24),
    label(STP_P6_RIGHT_LABEL, LANG("Right:", "Rechts:"), 90, 115, 34),
    field(STP_P6_RIGHT, 128, 115, 24),
    group(STP_P6_DESC_GROUP, LANG("Default descriptions", "Voreingestellte Beschreibungen"), 46, 58),
    label(STP_P6_NODESC_LABEL,
          LANG("New files without description:", "Neue Dateien ohne Beschreibung:"), 10, 86, 200),
    field(STP_P6_NODESC, 12, 75, 196),
    label(STP_P6_MODDESC_LABEL1, LANG("New MOD-files", "Neue MOD-Files"), 10, 62, 90),
    label(STP_P6_MODDESC_LABEL2, LANG("without description:", "ohne Beschreibung:"), 10, 53, 90),
    field(STP_P6_MODDESC, 104, 57, 104),
    label(STP_P6_BOARDLIST_LABEL, LANG("Name of boardlistfile:", "Dateiname für Brettliste:"), 8, 34,
          204),
    field(STP_P6_BOARDLIST, 10, 23, 200),
    help_button(8, 3),
};

// The height of the combo box includes its drop-down list. The rectangle runs from 44 up to 106,
// so the closed box shows at the top, beside the Level label, while the list opens downwards over
// the multiline group. Making it lower shortens the list, not the entry line.
const zpm_control_template misc2_controls[] = {
    group(STP_P7_IGNORE_GROUP, LANG("Boards To Ignore", "Zu ignorierende Bretter"), 88, 46, WS_GROUP),
    label(STP_P7_FLAGS_LABEL, "Flag:", 10, 114, 30),
    {ZPM_WC_ENTRYFIELD, STP_P7_FLAGS, "", 44, 114, 104, 8, entry_read_only},
    // Beside the flags it chooses, so next in the Tab order.
    {ZPM_WC_BUTTON, STP_ID_CHOOSE, LANG("Choose", "Wählen"), 158, 111, 50, 14, push},
    label(STP_P7_LEVEL_LABEL, "Level:", 10, 96, 30),
    {ZPM_WC_COMBOBOX, STP_P7_LEVEL, "", 44, 44, 104, 62, CBS_DROPDOWNLIST | tab_stop},
    group(STP_P7_MULTILINE_GROUP, LANG("Multiline Descriptions", "mehrzeilige Beschreibungen"), 42, 42),
    label(STP_P7_SEPARATOR_LABEL, LANG("Separator:", "Trennzeichen:"), 10, 64, 62),
    field(STP_P7_SEPARATOR, 76, 64, 20),
    box(STP_P7_MULTILINE, LANG("Enable", "Anschalten"), 120, 63, 80),
    label(STP_P7_START_LABEL, LANG("Startcharacter:", "Startzeichen:"), 10, 50, 62),
    field(STP_P7_START, 76, 50, 20),
    label(STP_P7_TMPDIR_LABEL,
          LANG("Temporary directory for unpacking files:", "Temporäres Verzeichnis zum Entpacken:"), 8,
          30, 204),
    field(STP_P7_TMPDIR, 10, 19, 200),
    help_button(8, 1),
};

// The three upper boxes are exactly as far apart as they are high, 10 units, and the four lower
// ones 12, so another upper box needs a taller group. Identifiers do not follow the array order
// here: 1105 comes before group 1104.
const zpm_control_template misc3_controls[] = {
    group(STP_P8_DIZ_GROUP,
          LANG("FILE_ID.DIZ/DESC.SDI/Pictureresolution", "FILE_ID.DIZ/DESC.SDI/Bildauflösung"), 94, 44,
          WS_GROUP),
    box(STP_P8_CHECK_DIZ, LANG("Check new files for", "In neuen Dateien nachsehen"), 10, 118, 200),
    box(STP_P8_ADOPT_DIZ, LANG("Get for adopted files", "Bei neu eingetragenen Dateien"), 10, 108, 200),
    box(STP_P8_RESOLUTION, LANG("Get resolution", "Auflösungsinformationen ermitteln"), 10, 98, 200),
    group(STP_P8_ADOPT_GROUP, LANG("Adopt / Delete", "Eintragen / Löschen"), 26, 62),
    box(STP_P8_ADOPT, LANG("Adopt new files", "Neue Dateien eintragen"), 10, 68, 200),
    box(STP_P8_KILL, LANG("Kill entries for non existing files", "Einträge nicht vorh. Dateien löschen"),
        10, 56, 200),
    box(STP_P8_KILL_DUPES, LANG("Kill duplicate entries in FILES.BBS", "Doppelte Einträge löschen"), 10,
        44, 200),
    box(STP_P8_VERBOSE, LANG("Run in verbosemode", "zus. Infos beim Programmlauf zeigen"), 10, 32, 200),
    help_button(8, 5),
};

// One group with five labelled command fields, one per archive type.
#define ARCHIVE_PAGE(group_id, group_text, labels, names, fields)                             \
  {                                                                                            \
    group(group_id, group_text, 26, 112), label(labels[0], names[0], 10, 112, 30),             \
        field(fields[0], 42, 112, 164), label(labels[1], names[1], 10, 94, 30),                \
        field(fields[1], 42, 94, 164), label(labels[2], names[2], 10, 76, 30),                 \
        field(fields[2], 42, 76, 164), label(labels[3], names[3], 10, 58, 30),                 \
        field(fields[3], 42, 58, 164), label(labels[4], names[4], 10, 40, 30),                 \
        field(fields[4], 42, 40, 164), help_button(8, 5),                                      \
  }

// The index ties name, label and field together. Index 2 is ARJ: label 1206, with field 1207 for
// unpacking and 1907 for testing. A change of order here must be repeated in the identifier arrays
// of stp_res.h.
constexpr const char* first_types[5] = {"ZIP:", "LHA:", "ARJ:", "ARC:", "ZOO:"};
// Matches the STP_ARC2 labels and the fields of pages 10 and 14 in the same way: index 1 is RAR,
// with label 1704 and fields 1705 and 2005.
constexpr const char* second_types[5] = {"HA:", "RAR:", "UC2:", "HYP:", "HPK:"};
// This title and the next tell the unpacking pages from the testing pages, whose type names and
// labels are the same.
constexpr const char* unpacking = LANG("Commands for unpacking archives", "Befehle zum Entpacken von Archiven");
constexpr const char* testing = LANG("Commands for testing archives", "Befehle zum Testen von Archiven");

// The macro places index 0 at y 112 and each further type 18 units lower, down to 40 for index 4.
const zpm_control_template unpack1_controls[] =
    ARCHIVE_PAGE(STP_ARC1_GROUP, unpacking, STP_ARC1_LABELS, first_types, STP_P9_UNPACK);
const zpm_control_template unpack2_controls[] =
    ARCHIVE_PAGE(STP_ARC2_GROUP, unpacking, STP_ARC2_LABELS, second_types, STP_P10_UNPACK);
// Shares group and label identifiers with the first unpacking page, but has fields of its own, so
// the two commands for one archive type cannot be mixed up by identifier.
const zpm_control_template test1_controls[] =
    ARCHIVE_PAGE(STP_ARC1_GROUP, testing, STP_ARC1_LABELS, first_types, STP_P13_TEST);
// Needs the second set of names, labels and fields together; mixing in an array of the first set
// would compile, as the types are the same.
const zpm_control_template test2_controls[] =
    ARCHIVE_PAGE(STP_ARC2_GROUP, testing, STP_ARC2_LABELS, second_types, STP_P14_TEST);

#undef ARCHIVE_PAGE

// The English page is 17 units wider than the German one. Widths on this page are derived from
// this value, so that the margins stay equal: the group gets 229 or 212 units, the command fields
// 213 or 196.
constexpr short virus_cx = LANG(237, 220);
// The spin button and the Minutes label each start a control group of their own. The entry gives
// the spin button no limits or start value, so the program has to set them. The Minutes label has
// a different identifier in each build, so code that addresses it must know which build is loaded.
const zpm_control_template virus_controls[] = {
    group(STP_P11_VIRUS_GROUP, LANG("Viruschecking", "Virustest"), 50, 88, WS_GROUP, virus_cx - 8),
    box(STP_P11_VIRUS, LANG("Check for viruses", "Virustest durchführen"), 10, 118, virus_cx - 20),
    box(STP_P11_VIRUS_KILL,
        LANG("Kill archives containing infected files", "Löschen der infizierten Archive"), 10, 107,
        virus_cx - 20),
    label(STP_P11_SCANNER_LABEL,
          LANG("Commandline for virusscanner:", "Befehlszeile des Virusscanners:"), 10, 93, virus_cx - 20),
    field(STP_P11_SCANNER, 12, 82, virus_cx - 24),
    label(STP_P11_LOG_LABEL, LANG("Logfile for viruschecking:", "Logfile für den Virustest:"), 10, 69,
          virus_cx - 20),
    field(STP_P11_LOG, 12, 58, virus_cx - 24),
    group(STP_P11_DELAY_GROUP,
          LANG("Minimal delaytime between two runs", "Minimale Verzögerung zw. 2 Läufen"), 20, 28,
          WS_GROUP, virus_cx - 8),
    // Wide enough for the largest delay, 2147483647 minutes.
    {ZPM_WC_SPINBUTTON, STP_P11_DELAY, "", 10, 25, 64, 12, spin | WS_GROUP},
    label(LANG(STP_P11_MINUTES_ENG, STP_P11_MINUTES_DEU), LANG("Minutes", "Minuten"), 80, 27, 60,
          WS_GROUP),
    help_button(8, 2),
};

// The Help button is first in the array and so first in the Tab order, although it stands at the
// bottom. The two destination labels are one sentence broken over two lines, at a different place
// in each language, so they must be changed together.
const zpm_control_template integrity_controls[] = {
    help_button(8, 6),
    box(STP_P12_ARCTEST, LANG("Test integrity of new archives", "Integrität neuer Archive testen"), 8,
        118, 204),
    label(STP_P12_DEST_LABEL1,
          LANG("Destination directory for files", "Zielverzeichnis für Archive, die den"), 8, 100, 204,
          WS_GROUP),
    label(STP_P12_DEST_LABEL2,
          LANG("failing test:", "Integritätstest nicht bestanden haben:"), 8, 91, 204, WS_GROUP),
    field(STP_P12_DEST, 10, 79, 200),
};

}  // namespace

// page() takes the number of controls from the array type, so adding a control needs no count
// here. This page is smaller than the others, 214 x 128, and its controls are placed to suit. The
// order of the pages comes from STP_PAGE_DIALOGS, not from these definitions.
const zpm_dialog_template page_sysop = page(STP_DLG_PAGE_SYSOP, 214, 128, sysop_controls);
const zpm_dialog_template page_lists = page(STP_DLG_PAGE_LISTS, 220, 141, lists_controls);
const zpm_dialog_template page_full_list = page(STP_DLG_PAGE_FULL, 220, 141, full_list_controls);
const zpm_dialog_template page_new_list = page(STP_DLG_PAGE_NEW, 220, 141, new_list_controls);
const zpm_dialog_template page_special_list =
    page(STP_DLG_PAGE_SPECIAL, 220, 141, special_list_controls);
const zpm_dialog_template page_misc1 = page(STP_DLG_PAGE_MISC1, 220, 141, misc1_controls);
// Five units lower than its neighbours: the upper group ends at 88 + 46 = 134, just below the top
// edge of 136.
const zpm_dialog_template page_misc2 = page(STP_DLG_PAGE_MISC2, 220, 136, misc2_controls);
const zpm_dialog_template page_misc3 = page(STP_DLG_PAGE_MISC3, 220, 141, misc3_controls);
const zpm_dialog_template page_unpack1 = page(STP_DLG_PAGE_UNPACK1, 220, 141, unpack1_controls);
const zpm_dialog_template page_unpack2 = page(STP_DLG_PAGE_UNPACK2, 220, 141, unpack2_controls);
// Uses the same width constant as the controls, so that page and groups change together.
const zpm_dialog_template page_virus = page(STP_DLG_PAGE_VIRUS, virus_cx, 141, virus_controls);
const zpm_dialog_template page_integrity = page(STP_DLG_PAGE_INTEGRITY, 220, 141, integrity_controls);
const zpm_dialog_template page_test1 = page(STP_DLG_PAGE_TEST1, 220, 141, test1_controls);
// A further page needs its template here, a row in the resource table, and a new entry in
// STP_PAGE_DIALOGS with a higher STP_PAGE_COUNT.
const zpm_dialog_template page_test2 = page(STP_DLG_PAGE_TEST2, 220, 141, test2_controls);

}  // namespace stp
