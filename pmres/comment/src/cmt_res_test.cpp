// The message boxes, texts, dialogs and menu of both builds of cmt_res.
#include <string>
#include "cmt_res.h"
#include "template_checks.h"

namespace {
using namespace pmres_test;

// Adds nothing to the base; it gives the tests a suite name of their own, under which the
// instantiation at the end runs them for both builds.
class cmt_library : public template_session {};

// Columns: export name, box style, English text and title, German text and title. The styles are
// written as numbers, not with the constants of box_exports.cpp, so a changed constant there shows
// up here.
const box_case plain_boxes[] = {
    {"help_error", 0x20, "Helpfile not found !!!\nNo help available !!!", "VODuzaror",
     "Hilfedatei nicht gefunden !!!\nKeine Hilfe verfügbar !!!", "VODuzaror"},
    {"desc_ch_msg", 0x15, "Comment changed and not saved !!\nWould you like to save ??", "Quit",
     "Kommentar wurde geändert und nicht gespeichert !!\nWollen Sie jetzt speichern ???", "Beenden"},
    {"quit_msg", 0x14, "Are you sure you want to quit?", "Quit",
     "Wollen Sie das Programm wirklich beenden ?", "Beenden"},
    {"nosel_msg", 0x20, "No file selected !!\nPlease use select first !!", "Error",
     "Keine Datei ausgwählt !!\nBitte zuerst eine auswählen !!", "Fehler"},
    {"noview_msg", 0x20, "No viewer selected !!\nPlease use config first !!", "Error",
     "Kein Bildbetrachter gewählt !!\nBitte konfigurieren Sie zuerst !!", "Fehler"},
    {"jpg_gen_msg", 0x20, "Can't generate new JPG-File !!", "Error",
     "Kann neue JPG-Datei nicht erstellen !!", "Fehler"},
};

// The exports are looked up by name in the loaded module, so a missing or renamed export fails
// here as well as a wrong text.
TEST_P(cmt_library, boxes_show_their_text_and_return_the_answer) {
  for (const box_case& c : plain_boxes) {
    SCOPED_TRACE(c.name);
    auto* box = function<ULONG()>(c.name);
    ASSERT_NE(box, nullptr);
    // The low four bits of the style hold the button set. 0x20 gives 0, which is MB_OK, so the
    // answer is MBID_OK; 0x14 and 0x15 give 4 and 5, and MBID_NO is a button both of those boxes
    // have.
    ULONG answer = (c.style & 0x0F) == MB_OK ? MBID_OK : MBID_NO;
    // The answer has to be queued before the call, since no user is there to press a button.
    zpm::test::answer_message_boxes({answer});
    EXPECT_EQ(box(), answer);
    EXPECT_EQ(last_box().text, cp850(pick(c.english_text, c.german_text)));
    EXPECT_EQ(last_box().title, cp850(pick(c.english_title, c.german_title)));
    EXPECT_EQ(last_box().style, c.style);
  }
  // Two answers for three calls: they are used up in order, and the third box finds none and
  // returns MBID_ERROR.
  zpm::test::answer_message_boxes({MBID_CANCEL, MBID_YES});
  EXPECT_EQ(function<ULONG()>("desc_ch_msg")(), MBID_CANCEL);
  EXPECT_EQ(function<ULONG()>("desc_ch_msg")(), MBID_YES);
  EXPECT_EQ(function<ULONG()>("nosel_msg")(), MBID_ERROR) << "no answer: the box cannot be shown";
}

TEST_P(cmt_library, run_error_names_the_program_then_the_code) {
  zpm::test::answer_message_boxes({MBID_OK});
  // The %s inside the program name must come out unchanged. If the name were treated as part of
  // the format, it would take an argument of its own and the error code would no longer land in
  // its place.
  EXPECT_EQ(function<ULONG(PCSZ, LONG)>("runerr_msg")("pmview %s.exe", 1041), MBID_OK);
  EXPECT_EQ(last_box().text, cp850(pick("Error executing pmview %s.exe !!\nErrorcode: 1041 !!",
                                        "Fehler bei der Ausführung von pmview %s.exe !!\nFehlercode: 1041 !!")));
  EXPECT_EQ(last_box().title, cp850(pick("Error", "Fehler")));
  EXPECT_EQ(last_box().style, 0x10u);
}

// The file name stands on a line of its own, and an empty line ends the text.
TEST_P(cmt_library, load_error_puts_the_name_on_its_own_line) {
  zpm::test::answer_message_boxes({MBID_OK});
  // \x84 is the letter ä in code page 850; the R after it is no hex digit, so the escape ends
  // there. File names arrive in that code page already and must pass through unconverted.
  EXPECT_EQ(function<ULONG(PCSZ)>("loaderr_msg")("E:\\PICS\\B\x84R.JPG"), MBID_OK);
  // Compared without cp850(): the name is already converted and the rest of the text is plain
  // ASCII in both languages.
  EXPECT_EQ(last_box().text, pick("File\nE:\\PICS\\B\x84R.JPG\nnot found !!\n",
                                  "Datei\nE:\\PICS\\B\x84R.JPG\nnicht gefunden !!\n"));
  EXPECT_EQ(last_box().title, cp850(pick("Load", "Laden")));
  EXPECT_EQ(last_box().style, 0x20u);
}

TEST_P(cmt_library, bad_jpeg_names_the_file_then_the_reason) {
  zpm::test::answer_message_boxes({MBID_OK});
  // The same English reason goes to both builds, because badjpg_msg appends what it is given and
  // does not translate. Translated reasons come from jpeg_error_text.
  EXPECT_EQ(function<ULONG(PCSZ, PCSZ)>("badjpg_msg")("E:\\PICS\\B\x84R.JPG", "Not a JPEG file"), MBID_OK);
  EXPECT_EQ(last_box().text, pick("File\nE:\\PICS\\B\x84R.JPG\nis no usable JPEG file:\nNot a JPEG file",
                                  "Datei\nE:\\PICS\\B\x84R.JPG\nist keine verwendbare JPEG-Datei:\nNot a JPEG file"));
  EXPECT_EQ(last_box().title, cp850(pick("JPEG-Error", "JPEG-Fehler")));
  EXPECT_EQ(last_box().style, 0x20u);
}

// Every text a build shows is of its language, the reasons why a file is
// no usable picture included.
TEST_P(cmt_library, jpeg_error_texts_are_in_the_builds_language) {
  auto* text = function<PCSZ(ULONG)>("jpeg_error_text");
  ASSERT_NE(text, nullptr);
  const struct {
    ULONG reason;
    const char* english;
    const char* german;
  } rows[] = {
      {CMT_JPEG_NOT_JPEG, "Not a JPEG file", "Keine JPEG-Datei"},
      {CMT_JPEG_PREMATURE_EOF, "Premature EOF in JPEG file", "Vorzeitiges Dateiende in JPEG-Datei"},
      {CMT_JPEG_BAD_LENGTH, "Erroneous JPEG marker length", "Fehlerhafte Länge eines JPEG-Markers"},
      {CMT_JPEG_SOS_BEFORE_SOF, "SOS without prior SOFn", "SOS ohne vorheriges SOFn"},
      {0, "", ""},
      {5, "", ""},
  };
  // Reasons 0 and 5 lie just outside the valid range 1 to 4 and must give an empty string, not a
  // null pointer, which std::string could not take.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.reason);
    EXPECT_EQ(std::string(text(r.reason)), cp850(pick(r.english, r.german)));
  }
}

TEST_P(cmt_library, fatal_error_closes_the_message_with_its_sentence) {
  auto* err_display = function<ULONG(PCSZ)>("err_display");
  std::string closing = cp850(pick("\nTerminating program !!", "\nBeende Programm !!"));
  // One answer for each of the three err_display calls below, though only the first result is
  // checked.
  zpm::test::answer_message_boxes({MBID_OK, MBID_OK, MBID_OK});
  EXPECT_EQ(err_display("Premature end of JPEG file"), MBID_OK);
  EXPECT_EQ(last_box().text, "Premature end of JPEG file" + closing);
  EXPECT_EQ(last_box().title, cp850(pick("JPEG-Error (FATAL)", "JPEG-Fehler (FATAL)")));
  EXPECT_EQ(last_box().style, 0x20u);
  // An empty message: an empty first line, then the sentence.
  err_display("");
  EXPECT_EQ(last_box().text, closing);
  // A message too long for the 1024-byte buffer is cut; the sentence stays.
  std::string long_message(2000, 'm');
  // Both builds have to cut the message here. The English sentence has 23 bytes with its newline,
  // which leaves 1023 - 23 = 1000 of the 2000 letters; the German one has 19 and leaves 1004.
  err_display(long_message.c_str());
  EXPECT_EQ(last_box().text.size(), 1023u);
  EXPECT_EQ(last_box().text, long_message.substr(0, 1023 - closing.size()) + closing);
}

TEST_P(cmt_library, title_carries_the_version) {
  char out[128];
  // Compares pointers: the function must return the caller's own buffer.
  EXPECT_EQ(function<PSZ(PCSZ, PSZ)>("gen_title")("1.3", out), out);
  EXPECT_EQ(std::string(out), pick("VODuzaror V1.3 - Edit Comments in JPEG-Files",
                                   "VODuzaror V1.3 - Editieren von Kommentaren in JPEG-Dateien"));
  function<PSZ(PCSZ, PSZ)>("gen_title")("", out);
  // The fixed parts alone: 11 bytes before the version, then 44 in German or 30 in English. The
  // German 55 and the NUL make the 56 bytes that cmt_res.h asks of the caller beside the version.
  EXPECT_EQ(std::strlen(out), german() ? 55u : 41u);
}

TEST_P(cmt_library, credits_go_into_the_product_information) {
  HWND dlg = load(CMT_DLG_PRODINFO);
  ASSERT_NE(dlg, 0u);
  auto* set_about = function<BOOL(HWND, LONG)>("set_about");
  // Pair 1 goes in first, so that setting pair 0 afterwards has to replace a text that set_about
  // wrote itself, not just the one from the template.
  EXPECT_TRUE(set_about(dlg, 1));
  std::string second_pair = text_of(WinWindowFromID(dlg, CMT_PI_CREDIT1));
  EXPECT_TRUE(set_about(dlg, 0));
  EXPECT_NE(text_of(WinWindowFromID(dlg, CMT_PI_CREDIT1)), second_pair);
  EXPECT_FALSE(text_of(WinWindowFromID(dlg, CMT_PI_CREDIT2)).empty());
  // An index beyond the two pairs must be refused.
  EXPECT_FALSE(set_about(dlg, 5));
}

// The frame flags the three dialogs share; each test adds what its dialog has beyond them.
constexpr ULONG box_frame = FCF_TITLEBAR | FCF_DLGBORDER;

TEST_P(cmt_library, main_window) {
  // The four numbers are width and height in English, then in German, matching the LANG pairs in
  // comment_dialogs.cpp. The rows follow the template's order, which is the tab order, so moving a
  // control there means moving its row here.
  expect_dialog(CMT_DLG_MAIN, {372, 156, 387, 157},
                box_frame | FCF_SYSMENU | FCF_MINBUTTON | FCF_SCREENALIGN,
                "VODuzaror - Edit Comments in JPEG-Files", "VODuzaror - Kommentare in JPEG-Dateien bearbeiten",
                {group(CMT_MAIN_GROUP, "Comment", "Kommentar"),
                 row(CMT_MAIN_COMMENT, ZPM_WC_MLE, MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL | WS_TABSTOP | WS_VISIBLE),
                 text(CMT_MAIN_FILE_LABEL, "Selected File:", "Gewählte Datei:"),
                 without(WS_TABSTOP, entry(CMT_MAIN_FILE, ES_READONLY))});
  // The window can be minimised but offers no maximise button.
  EXPECT_FALSE(dialog(CMT_DLG_MAIN)->frame_flags & FCF_MAXBUTTON);
}

TEST_P(cmt_library, product_information) {
  // Width is 160 in both builds and height 160 or 157. The credit rows expect the template's own
  // texts, those shown until set_about replaces them. The bitmap is named by its resource number,
  // as "#4000".
  expect_dialog(CMT_DLG_PRODINFO, {160, 160, 160, 157}, box_frame | FCF_SYSMENU | FCF_NOMOVEWITHOWNER,
                "Product Information", "Produkt Information",
                {centred(CMT_PI_NAME, "VODuzaror"), centred(CMT_PI_LINE2, nullptr), push(DID_OK, "OK"),
                 centred(CMT_PI_CREDIT1, "This program is a part", "Dieses Programm ist ein Teil"),
                 centred(CMT_PI_CREDIT2, "of the Zarno package", "des Zarno-Paketes"),
                 image(CMT_PI_BITMAP, SS_BITMAP, "#4000")});
}

// The German template has OK before the check box, so the tab order
// differs between the builds.
TEST_P(cmt_library, settings) {
  // Kept in a variable because it appears twice in the list below, before OK for English and after
  // it for German; in each build only one of the two rows counts.
  control_row save_position =
      check(CMT_ST_SAVEPOS, "Save windowposition at exit", "Fensterposition beim Beenden speichern");
  std::vector<control_row> rows = {
      group(CMT_ST_GROUP, ""),
      text(CMT_ST_VIEWER_LABEL, "Name and Path for JPEG-Viewer:", "Name und Verzeichnis des JPEG-Viewers:"),
      entry(CMT_ST_VIEWER),
      only(english_only, save_position),
      push(DID_OK, "OK"),
      only(german_only, save_position),
      push(DID_CANCEL, "Cancel", "Abbruch"),
      push(CMT_ID_HELP, "Help", "Hilfe")};
  expect_dialog(CMT_DLG_SETTINGS, {201, 78, 223, 78}, box_frame, "VODuzaror - Settings",
                "VODuzaror - Einstellungen", rows);
  // This template carries WS_VISIBLE in its own style; the other two dialogs are defined without
  // it.
  EXPECT_TRUE(dialog(CMT_DLG_SETTINGS)->style & WS_VISIBLE);
}

// The first column is the depth: 0 stands on the menu bar, 1 belongs to the submenu opened by the
// nearest 0 above. Separators have id 0 and no text. View and Preferences sit on the bar without a
// submenu and act as commands themselves.
TEST_P(cmt_library, main_menu) {
  expect_menu(CMT_MENU_MAIN,
              {{0, CMT_MN_FILE, MIS_TEXT | MIS_SUBMENU, "~File", "~Datei"},
               {1, CMT_MN_SELECT, MIS_TEXT, "Select ~File", "Datei ~wählen"},
               {1, CMT_MN_SAVE, MIS_TEXT, "~Save", "~Speichern"},
               {1, CMT_MN_SAVE_AS, MIS_TEXT, "Save ~as", "Speichern ~als"},
               {1, 0, MIS_SEPARATOR, nullptr, nullptr},
               {1, CMT_MN_QUIT, MIS_TEXT, "~Quit", "~Beenden"},
               {0, CMT_MN_VIEW, MIS_TEXT, "~View Picture", "Bild ~ansehen"},
               {0, CMT_MN_PREFERENCES, MIS_TEXT, "~Preferences", "~Einstellungen"},
               {0, CMT_MN_HELP, MIS_TEXT | MIS_SUBMENU, "~Help", "~Hilfe"},
               {1, CMT_MN_GENERAL_HELP, MIS_TEXT, "~General help...", "~Allgemeine Hilfe..."},
               {1, CMT_MN_HELP_CONTENTS, MIS_TEXT, "Help ~Contents...", "Hilfe ~Inhalt..."},
               {1, 0, MIS_SEPARATOR, nullptr, nullptr},
               {1, CMT_MN_PRODINFO, MIS_TEXT, "~Product Information...", "~Produkt Information..."}});
}

// Each test runs once per module, with the language that pick() and german() go by. Both modules
// must therefore be built before the tests run.
INSTANTIATE_TEST_SUITE_P(Builds, cmt_library,
                         ::testing::Values(build{"CMT_ENG", english}, build{"CMT_DEU", german}),
                         build_name);

}  // namespace
