// The dialogs, notebook pages and icon of both builds of stp_res.
#include "stp_res.h"
#include "template_checks.h"

namespace {
using namespace pmres_test;

// Compares the dialog templates of the English and the German build with literal descriptions of
// their frames, sizes and controls. Small helpers such as push, text and entry build one row for
// each control, and expect_dialog takes the finished list together with the dialog's id, sizes,
// frame flags and titles. Pages that differ mainly in ids and wording are driven from tables.
// Where a list of rows cannot express a rule, such as the order of boxes on the screen, the test
// reads the coordinates from the template itself.
class stp_templates : public template_session {};

// The standalone dialogs start from these flags and add to them as needed; the notebook pages pass
// 0 instead.
constexpr ULONG box_frame = FCF_TITLEBAR | FCF_DLGBORDER;
// Width and height are given twice, once for each build. The sysop, misc2 and virus pages have
// sizes of their own and do not use this one.
const size_pair page_size = {220, 141, 220, 141};

// The Help button keeps one id and one pair of texts in all the dialogs that have it, so its row
// is written once.
control_row help() { return push(STP_ID_HELP, "Help", "Hilfe"); }
// This is for check boxes that are tab stops of their own. The flag boxes call check directly,
// because there the group style depends on the box.
control_row box(USHORT id, const char* en, const char* de) { return check(id, en, de, WS_TABSTOP); }

TEST_P(stp_templates, product_information) {
  // The two credit rows hold only the texts the template starts with; set_about later replaces
  // them in the same two items.
  expect_dialog(STP_DLG_PRODINFO, {160, 162, 160, 164}, box_frame | FCF_SYSMENU, "Product Information",
                "Produkt Information",
                {centred(STP_PI_NAME, "ZNSetup"), centred(STP_PI_LINE2, nullptr), push(DID_OK, "OK"),
                 centred(STP_PI_CREDIT1, "This program is a part", "Dieses Programm ist ein Teil"),
                 centred(STP_PI_CREDIT2, "of the Zarno package", "des Zarno-Paketes"),
                 image(STP_PI_BITMAP, SS_BITMAP, "#4000")});
}

TEST_P(stp_templates, main_window) {
  expect_dialog(STP_DLG_MAIN, {411, 181, 411, 179},
                box_frame | FCF_SYSMENU | FCF_MINMAX | FCF_SCREENALIGN, "ZNSetup", nullptr,
                {row(STP_MAIN_NOTEBOOK, ZPM_WC_NOTEBOOK,
                     BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_SPIRALBIND | BKS_STATUSTEXTRIGHT |
                         WS_TABSTOP | WS_VISIBLE),
                 push(STP_MAIN_CONFIGURE, "Configuration", "Einstellungen"),
                 push(STP_MAIN_SAVE, "Save", "Speichern"),
                 without(WS_TABSTOP,
                         row(STP_MAIN_ICON_BUTTON, ZPM_WC_BUTTON, BS_PUSHBUTTON | BS_NOBORDER | WS_VISIBLE, "#200")),
                 help(), push(STP_MAIN_QUIT, "Quit", "Beenden")});
  // The icon button shows icon 200, sized to it in the German build.
  HWND dlg = load(STP_DLG_MAIN);
  // The template gives this button the text "#200", which names a resource. Once the dialog is
  // loaded the text must be gone, or the user would see the number in place of the icon.
  EXPECT_TRUE(text_of(WinWindowFromID(dlg, STP_MAIN_ICON_BUTTON)).empty()) << "an icon, not a text";
  if (german()) {
    // The button is taken by position, so it has to stay fourth in the template, after the
    // notebook, Configuration and Save.
    const zpm_control_template& button = dialog(STP_DLG_MAIN)->controls[3];
    // Dialog units are quarters of a character's width and eighths of its height. A width of 21
    // gives 21 * 6 / 4 = 31 after integer division, one short of 32, while a height of 16 gives
    // exactly 16 * 16 / 8 = 32.
    EXPECT_EQ(button.cx * 6 / 4, 31);  // 32 pixels at the layer's 6-pixel character cell
    EXPECT_EQ(button.cy * 16 / 8, 32);
  }
}

TEST_P(stp_templates, flag_selection) {
  std::vector<control_row> rows = {
      row(STP_FL_BACKGROUND, ZPM_WC_STATIC, SS_BKGNDRECT | WS_VISIBLE), group(STP_FL_GROUP, "Flags"),
      group(STP_FL_GROUP_C, "Group C", "Gruppe C"), group(STP_FL_GROUP_D, "Group D", "Gruppe D"),
      group(STP_FL_GROUP_B, "Group B", "Gruppe B"), group(STP_FL_GROUP_A, "Group A", "Gruppe A")};
  const char* digits[] = {"Flag 0", "Flag 1", "Flag 2", "Flag 3", "Flag 4", "Flag 5", "Flag 6", "Flag 7"};
  // Counting the ids down gives the digits in rising order: 1433 is Flag 0, 1426 is Flag 7, and
  // 1425 starts the next column at Flag 0 again.
  for (USHORT id = STP_FL_LAST_BOX; id >= STP_FL_FIRST_BOX; --id) {
    control_row r = check(id, digits[(STP_FL_LAST_BOX - id) % 8], nullptr,
                          WS_TABSTOP | (id == STP_FL_LAST_BOX ? WS_GROUP : 0));
    // Only the first box may carry WS_GROUP. The style starts a new group, so on a later box it
    // would split the 32 boxes and stop the arrow keys at that point.
    rows.push_back(id == STP_FL_LAST_BOX ? r : without(WS_GROUP, r));
  }
  // WS_GROUP on OK ends the group of flag boxes, which otherwise would run on into the buttons.
  rows.push_back(push(DID_OK, "OK", nullptr, WS_GROUP));
  rows.push_back(push(DID_CANCEL, "Cancel", "Abbruch"));
  rows.push_back(check(STP_FL_COMBINE, "Combine", "Kombinieren"));
  rows.push_back(help());
  expect_dialog(STP_DLG_FLAGS, {380, 117, 392, 117}, box_frame, "ZNSetup - Flagselection",
                "ZNSetup - Flagwahl", rows);

  // Four columns left to right, A to D, each from Flag 0 at the top down
  // to Flag 7; the box of bit n of a flag_mask is 1402 + n.
  const zpm_dialog_template* t = dialog(STP_DLG_FLAGS);
  // Finds a control by id, whatever its place in the template. An unknown id is reported as a
  // failure and the first control is returned, so that the caller still has a valid reference and
  // the remaining boxes are checked too.
  auto control = [&](USHORT id) -> const zpm_control_template& {
    for (unsigned i = 0; i < t->count; ++i)
      if (t->controls[i].id == id) return t->controls[i];
    ADD_FAILURE() << "no control " << id;
    return t->controls[0];
  };
  EXPECT_EQ(stp_flag_box_id(31), 1433);  // A0
  EXPECT_EQ(stp_flag_box_id(24), 1426);  // A7
  EXPECT_EQ(stp_flag_box_id(0), 1402);   // D7
  for (unsigned bit = 0; bit < 32; ++bit) {
    const zpm_control_template& c = control(stp_flag_box_id(bit));
    // Bits count against the reading order, so both values are turned round: bit 26 gives column 3
    // - 3 = 0 and digit 7 - 2 = 5, which is A5.
    unsigned column = 3 - bit / 8;     // A..D
    unsigned digit = 7 - bit % 8;
    // The next bit is the box above only within a column. Bit 7 is D0 but bit 8 is C7, and bit 31
    // has no successor, so digit 0 is left out.
    if (digit > 0) {
      // Presentation Manager measures y from the bottom, so the box further down has the smaller
      // value.
      EXPECT_LT(c.y, control(stp_flag_box_id(bit + 1)).y) << bit;
    }
    // Eight bits up is the same digit one column to the left. Column A has no such neighbour: bit
    // 24 would lead to 32, past the last flag.
    if (column > 0) {
      EXPECT_GT(c.x, control(stp_flag_box_id(bit + 8)).x) << bit;
    }
    const zpm_control_template& g =
        control(column == 0 ? STP_FL_GROUP_A : column == 1 ? STP_FL_GROUP_B
                                              : column == 2 ? STP_FL_GROUP_C : STP_FL_GROUP_D);
    // Box and group frame are controls of the same dialog, so their coordinates compare directly.
    // Touching the frame's edge still counts as inside.
    EXPECT_TRUE(c.x >= g.x && c.x + c.cx <= g.x + g.cx && c.y >= g.y && c.y + c.cy <= g.y + g.cy)
        << "flag box " << c.id << " outside its group";
  }
}

TEST_P(stp_templates, editor_settings) {
  // With box_frame alone there is no system menu, unlike the main window and the product
  // information.
  expect_dialog(STP_DLG_SETTINGS, {159, 50, 197, 50}, box_frame, "ZNSetup - Configuration",
                "ZNSetup - Einstellungen",
                {check(STP_ST_SAVEPOS, "Save windowposition at exit", "Fensterposition beim Beenden speichern"),
                 push(DID_OK, "OK"), push(DID_CANCEL, "Cancel", "Abbruch"), help()});
}

TEST_P(stp_templates, page_sysop) {
  // A page has neither frame flags nor a title, because it sits inside the notebook. The text on
  // its tab is kept apart from the template and comes from get_page_tab.
  expect_dialog(STP_DLG_PAGE_SYSOP, {214, 128, 214, 128}, 0, nullptr, nullptr,
                {text(STP_P1_SYSOP_LABEL, "Name of Sysop:", "Name des Sysops:"), entry(STP_P1_SYSOP),
                 text(STP_P1_BBS_LABEL, "Name of BBS:", "Name der Mailbox:"), entry(STP_P1_BBS),
                 text(STP_P1_INFO_LABEL, "Infoline about BBS:", "Infozeile zur Mailbox:"),
                 entry(STP_P1_INFO), help()});
}

TEST_P(stp_templates, page_lists) {
  // The archiver prompt is one sentence spread over two labels, with a single entry field for
  // both.
  expect_dialog(STP_DLG_PAGE_LISTS, page_size, 0, nullptr, nullptr,
                {text(STP_P2_TOP_LABEL, "Name and path of topdownbulletin:", "Name und Pfad für Topdownbulletin:"),
                 entry(STP_P2_TOP),
                 text(STP_P2_ARCHIVER_LABEL1, "Name and commandswitches", "Name und Kommandozeilenparameter"),
                 text(STP_P2_ARCHIVER_LABEL2, "of archiver to use:", "des zu benutzenden Packers:"),
                 entry(STP_P2_ARCHIVER), help(),
                 text(STP_P2_SYSFILE_LABEL, "Directory with SYSFILE.DAT:", "Verzeichnis mit SYSFILE.DAT:"),
                 entry(STP_P2_SYSFILE)});
}

// Only what differs between the three list pages is a member. Texts that are the same on all of
// them, such as the backup label, are written in the test.
struct list_page {
  USHORT dialog, group, packed_label, packed, backup_label, backup, name_label, name, unpacked_label,
      unpacked;
  const char *group_en, *group_de, *packed_en, *packed_de, *name_de;
};
// The full and the new list share the ids of their group and labels; their entry fields differ,
// 604, 606, 608 and 602 against 704, 706, 708 and 702. An id is therefore unique only within its
// own dialog.
const list_page list_pages[] = {
    {STP_DLG_PAGE_FULL, 610, 603, 604, 505, 606, 507, 608, 601, 602, "Total Filelist",
     "komplette Fileliste", "Path for packed file:", "Verzeichnis für die gepackte Datei:",
     "Name des gepackten Files (ohne Verz.):"},
    {STP_DLG_PAGE_NEW, 610, 603, 704, 505, 706, 507, 708, 601, 702, "New Filelist",
     "Liste der neuen Files", "Patch for packed file:", "Verzeichnis für die gepackte Datei:",
     "Name des gepackten Files (ohne Verz.):"},
    {STP_DLG_PAGE_SPECIAL, 810, 803, 804, 805, 806, 807, 808, 801, 802, "Special Filelist",
     "Liste der speziellen Bretter", "Path for packed file:", "Verzeichnis der gepackten Datei:",
     "Name der gepackten Datei (ohne Verz.):"},
};

TEST_P(stp_templates, list_pages) {
  for (const list_page& p : list_pages) {
    std::vector<control_row> rows = {
        group(p.group, p.group_en, p.group_de),
        text(p.packed_label, p.packed_en, p.packed_de),
        entry(p.packed),
        text(p.backup_label, "Path for backup of packed file:", "Verzeichnis für den Backup der Liste:"),
        entry(p.backup),
        text(p.name_label, "Name of packed file (without path):", p.name_de),
        entry(p.name),
        text(p.unpacked_label, "Name and path of unpacked file:", "Name und Verzeichnis der ungep. Datei:"),
        entry(p.unpacked)};
    // The special list alone has a flag choice. Its field is read-only, so the user cannot type
    // flags into it and has the Choose button beside it instead.
    if (p.dialog == STP_DLG_PAGE_SPECIAL) {
      rows.push_back(text(STP_P5_FLAGS_LABEL, "Flag for List:", "Flag für Liste:"));
      rows.push_back(row(STP_P5_FLAGS, ZPM_WC_ENTRYFIELD, ES_READONLY | WS_VISIBLE, ""));
      rows.push_back(push(STP_ID_CHOOSE, "Choose", "Wählen"));
    }
    rows.push_back(help());
    expect_dialog(p.dialog, page_size, 0, nullptr, nullptr, rows);
  }
}

TEST_P(stp_templates, page_misc1) {
  // The prompt for MOD files takes two labels and one entry field, so the labels outnumber the
  // fields here.
  expect_dialog(STP_DLG_PAGE_MISC1, page_size, 0, nullptr, nullptr,
                {group(STP_P6_BRACKETS_GROUP, "Brackets for downloadcounter",
                       "Klammerzeichen der Downloadcounter", WS_GROUP),
                 text(STP_P6_LEFT_LABEL, "Left:", "Links:"), entry(STP_P6_LEFT),
                 text(STP_P6_RIGHT_LABEL, "Right:", "Rechts:"), entry(STP_P6_RIGHT),
                 group(STP_P6_DESC_GROUP, "Default descriptions", "Voreingestellte Beschreibungen"),
                 text(STP_P6_NODESC_LABEL, "New files without description:", "Neue Dateien ohne Beschreibung:"),
                 entry(STP_P6_NODESC), text(STP_P6_MODDESC_LABEL1, "New MOD-files", "Neue MOD-Files"),
                 text(STP_P6_MODDESC_LABEL2, "without description:", "ohne Beschreibung:"),
                 entry(STP_P6_MODDESC),
                 text(STP_P6_BOARDLIST_LABEL, "Name of boardlistfile:", "Dateiname für Brettliste:"),
                 entry(STP_P6_BOARDLIST), help()});
}

TEST_P(stp_templates, page_misc2) {
  // The level is a drop-down list, which takes no typed text and can stand without a selection;
  // nolevel_msg is the message for that state on Save. The flags field is read-only with a Choose
  // button, using the same button id as the special list page.
  expect_dialog(STP_DLG_PAGE_MISC2, {220, 136, 220, 136}, 0, nullptr, nullptr,
                {group(STP_P7_IGNORE_GROUP, "Boards To Ignore", "Zu ignorierende Bretter", WS_GROUP),
                 text(STP_P7_FLAGS_LABEL, "Flag:"),
                 row(STP_P7_FLAGS, ZPM_WC_ENTRYFIELD, ES_READONLY | WS_VISIBLE, ""),
                 push(STP_ID_CHOOSE, "Choose", "Wählen"),
                 text(STP_P7_LEVEL_LABEL, "Level:"),
                 row(STP_P7_LEVEL, ZPM_WC_COMBOBOX, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VISIBLE),
                 group(STP_P7_MULTILINE_GROUP, "Multiline Descriptions", "mehrzeilige Beschreibungen"),
                 text(STP_P7_SEPARATOR_LABEL, "Separator:", "Trennzeichen:"), entry(STP_P7_SEPARATOR),
                 box(STP_P7_MULTILINE, "Enable", "Anschalten"),
                 text(STP_P7_START_LABEL, "Startcharacter:", "Startzeichen:"), entry(STP_P7_START),
                 text(STP_P7_TMPDIR_LABEL, "Temporary directory for unpacking files:",
                      "Temporäres Verzeichnis zum Entpacken:"),
                 entry(STP_P7_TMPDIR), help()});
}

TEST_P(stp_templates, page_misc3) {
  // Every setting on this page is a check box that carries its own text, so no separate labels
  // appear.
  expect_dialog(STP_DLG_PAGE_MISC3, page_size, 0, nullptr, nullptr,
                {group(STP_P8_DIZ_GROUP, "FILE_ID.DIZ/DESC.SDI/Pictureresolution",
                       "FILE_ID.DIZ/DESC.SDI/Bildauflösung", WS_GROUP),
                 box(STP_P8_CHECK_DIZ, "Check new files for", "In neuen Dateien nachsehen"),
                 box(STP_P8_ADOPT_DIZ, "Get for adopted files", "Bei neu eingetragenen Dateien"),
                 box(STP_P8_RESOLUTION, "Get resolution", "Auflösungsinformationen ermitteln"),
                 group(STP_P8_ADOPT_GROUP, "Adopt / Delete", "Eintragen / Löschen"),
                 box(STP_P8_ADOPT, "Adopt new files", "Neue Dateien eintragen"),
                 box(STP_P8_KILL, "Kill entries for non existing files", "Einträge nicht vorh. Dateien löschen"),
                 box(STP_P8_KILL_DUPES, "Kill duplicate entries in FILES.BBS", "Doppelte Einträge löschen"),
                 box(STP_P8_VERBOSE, "Run in verbosemode", "zus. Infos beim Programmlauf zeigen"), help()});
}

// The three arrays run in parallel: entry i of labels, names and fields describes one archive
// type, and the test reads five entries of each.
struct archive_page {
  USHORT dialog, group;
  const char *group_en, *group_de;
  const USHORT* labels;
  const char* const* names;
  const USHORT* fields;
};
// Archive type names are the same in both languages, so the rows are built without a German text.
const char* const first_types[] = {"ZIP:", "LHA:", "ARJ:", "ARC:", "ZOO:"};
const char* const second_types[] = {"HA:", "RAR:", "UC2:", "HYP:", "HPK:"};
// A testing page reuses the group and label ids of the unpacking page for the same archive types.
// Only the field ids tell the two apart.
const archive_page archive_pages[] = {
    {STP_DLG_PAGE_UNPACK1, 1201, "Commands for unpacking archives", "Befehle zum Entpacken von Archiven",
     STP_ARC1_LABELS, first_types, STP_P9_UNPACK},
    {STP_DLG_PAGE_UNPACK2, 1701, "Commands for unpacking archives", "Befehle zum Entpacken von Archiven",
     STP_ARC2_LABELS, second_types, STP_P10_UNPACK},
    {STP_DLG_PAGE_TEST1, 1201, "Commands for testing archives", "Befehle zum Testen von Archiven",
     STP_ARC1_LABELS, first_types, STP_P13_TEST},
    {STP_DLG_PAGE_TEST2, 1701, "Commands for testing archives", "Befehle zum Testen von Archiven",
     STP_ARC2_LABELS, second_types, STP_P14_TEST},
};

TEST_P(stp_templates, archive_command_pages) {
  // The rows below take their ids from the same header arrays that are under test here, so these
  // two literals tie the first label and the last field to fixed numbers.
  EXPECT_EQ(STP_ARC1_LABELS[0], 1202);
  EXPECT_EQ(STP_P14_TEST[4], 2011);
  for (const archive_page& p : archive_pages) {
    std::vector<control_row> rows = {group(p.group, p.group_en, p.group_de)};
    for (int i = 0; i < 5; ++i) {
      rows.push_back(text(p.labels[i], p.names[i]));
      rows.push_back(entry(p.fields[i]));
    }
    rows.push_back(help());
    expect_dialog(p.dialog, page_size, 0, nullptr, nullptr, rows);
    // Label and field pairs from top to bottom.
    const zpm_dialog_template* t = dialog(p.dialog);
    // Index 0 is the group and labels stand at 1, 3, 5, 7 and 9, so the comparison starts with the
    // second label. With 12 controls the bound i + 1 < count ends the loop at 9 and keeps Help, at
    // index 11, out of it.
    for (unsigned i = 3; i + 1 < t->count; i += 2) EXPECT_LT(t->controls[i].y, t->controls[i - 2].y);
  }
}

TEST_P(stp_templates, page_virus) {
  // The unit beside the delay field has a separate id in each build, so each of the two rows is
  // limited to its own language. Code that looks for this label has to allow for either id.
  expect_dialog(STP_DLG_PAGE_VIRUS, {237, 141, 220, 141}, 0, nullptr, nullptr,
                {group(STP_P11_VIRUS_GROUP, "Viruschecking", "Virustest", WS_GROUP),
                 box(STP_P11_VIRUS, "Check for viruses", "Virustest durchführen"),
                 box(STP_P11_VIRUS_KILL, "Kill archives containing infected files",
                     "Löschen der infizierten Archive"),
                 text(STP_P11_SCANNER_LABEL, "Commandline for virusscanner:", "Befehlszeile des Virusscanners:"),
                 entry(STP_P11_SCANNER),
                 text(STP_P11_LOG_LABEL, "Logfile for viruschecking:", "Logfile für den Virustest:"),
                 entry(STP_P11_LOG),
                 group(STP_P11_DELAY_GROUP, "Minimal delaytime between two runs",
                       "Minimale Verzögerung zw. 2 Läufen", WS_GROUP),
                 spin(STP_P11_DELAY, WS_GROUP),
                 only(english_only, text(STP_P11_MINUTES_ENG, "Minutes", nullptr, WS_GROUP)),
                 only(german_only, text(STP_P11_MINUTES_DEU, "Minuten", nullptr, WS_GROUP)), help()});
}

TEST_P(stp_templates, page_integrity) {
  // The two destination labels form one sentence, and the German one breaks at a different place,
  // so they are translated as a pair and not line by line.
  expect_dialog(STP_DLG_PAGE_INTEGRITY, page_size, 0, nullptr, nullptr,
                {help(), box(STP_P12_ARCTEST, "Test integrity of new archives", "Integrität neuer Archive testen"),
                 text(STP_P12_DEST_LABEL1, "Destination directory for files",
                      "Zielverzeichnis für Archive, die den", WS_GROUP),
                 text(STP_P12_DEST_LABEL2, "failing test:", "Integritätstest nicht bestanden haben:", WS_GROUP),
                 entry(STP_P12_DEST)});
}

// Every tab page has its dialog, and every page dialog is a bare frame.
TEST_P(stp_templates, every_page_dialog_is_a_bare_frame) {
  // STP_PAGE_DIALOGS is indexed by page number, and pages count from 1.
  for (LONG page = 1; page <= STP_PAGE_COUNT; ++page) {
    const zpm_dialog_template* t = dialog(STP_PAGE_DIALOGS[page]);
    // This has to stop the test, because the checks after it read through the pointer.
    ASSERT_NE(t, nullptr) << page;
    EXPECT_EQ(t->frame_flags, 0u);
    // None of the three bits may be set: a border would draw a second frame inside the notebook,
    // and WS_VISIBLE would show a page as soon as it is loaded.
    EXPECT_EQ(t->style & (FS_DLGBORDER | FS_BORDER | WS_VISIBLE), 0u);
  }
  // Adding 1 skips entry 0, so the count covers exactly the pages from 1 to STP_PAGE_COUNT.
  expect_pages_fit(STP_DLG_MAIN, STP_MAIN_NOTEBOOK, STP_PAGE_DIALOGS + 1, STP_PAGE_COUNT);
}

// Checks the icon resource itself; the main window test covers only the button that refers to it.
TEST_P(stp_templates, icon) { expect_icon(STP_ICO_MAIN); }

// Each test runs once for each build, and the checks behind german() take effect in only one of
// the two runs.
INSTANTIATE_TEST_SUITE_P(Builds, stp_templates,
                         ::testing::Values(build{"STP_ENG", english}, build{"STP_DEU", german}),
                         build_name);

}  // namespace
