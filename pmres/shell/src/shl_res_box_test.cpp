// The message boxes and texts of both builds of shl_res.
#include <string>
#include "shl_res.h"
#include "template_checks.h"

namespace {
using namespace pmres_test;

// The base fixture's SetUp goes headless, clears the logs and loads the build's module for every
// test, so a box recorded by one test is not read by the next.
class shl_texts : public library_session {};

// Each row holds the export's name, the box style, then text and title in English and in German.
// The strings are UTF-8 and are compared whole after conversion, so a wording changed in
// texts_eng.cpp or texts_deu.cpp has to change here as well.
const box_case plain_boxes[] = {
    {"help_error", 0x20, "Helpfile not found !!!\nNo help available !!!", "ZNShell",
     "Hilfedatei nicht gefunden !!!\nKeine Hilfe verfügbar !!!", "ZNShell"},
    {"quit_msg", 0x14, "Are you sure you want to quit?", "Quit",
     "Wollen Sie das Programm wirklich beenden ?", "Beenden"},
    {"reset_msg", 0x14, "Are you sure you want to reset ?\nAll selections will be lost !", "Reset",
     "Sind Sie sicher, daß Sie zurücksetzen wollen ?\nDie komplette Auswahl\ngeht verloren !",
     "Zurücksetzen"},
    {"sel_error", 0x10, "Too many boards selected !!\nMaximum number is 200 !!\n", "Selectionerror",
     "Zu viele Bretter gewählt !!\nMaximal zulässig: 200 !!\n", "Auswahlfehler"},
    {"cancel_msg", 0x14, "Are you sure you want to cancel ?\nAll changes will be lost !", "Cancel",
     "Sind Sie sicher, daß Sie\nabbrechen wollen ?\nDie komplette Auswahl\ngeht verloren !", "Abbruch"},
    {"oldset_msg", 0x10, "Settingsfile with to old version !!\nIgnoring contents !!",
     "ZNShell - Load Settings", "Einstellungsdatei mit alter Version !!\nInhalt wird ignoriert !!",
     "ZNShell - Einstellungen laden"},
    {"znd_ex_ok", 0x20, "Zarno executed succesfully !!", "Zarno-Execution",
     "Zarno wurde erfolgreich ausgeführt !!", "Zarno-Ausführung"},
    {"znd_ex_show", 0x20, "Please close Zarno-Window yourself !!", "Zarno-Execution",
     "Bitte schließen Sie das Zarno-Fenster selbst !!", "Zarno-Ausführung"},
};

// Each box shows its text, title and style and hands back the button.
TEST_P(shl_texts, boxes_show_their_text_and_return_the_answer) {
  for (const box_case& c : plain_boxes) {
    SCOPED_TRACE(c.name);
    auto* box = function<ULONG()>(c.name);
    ASSERT_NE(box, nullptr);
    // The low four bits of the style pick the buttons: 0x14 & 0x0F is 4, MB_YESNO, so the row
    // scripts MBID_NO; 0x10 and 0x20 leave 0 and script MBID_OK.
    ULONG answer = (c.style & 0x0F) == MB_YESNO ? MBID_NO : MBID_OK;
    zpm::test::answer_message_boxes({answer});
    EXPECT_EQ(box(), answer);
    EXPECT_EQ(last_box().text, cp850(pick(c.english_text, c.german_text)));
    EXPECT_EQ(last_box().title, cp850(pick(c.english_title, c.german_title)));
    EXPECT_EQ(last_box().style, c.style);
    // The buttons speak the build's language too.
    const std::vector<std::string> buttons =
        (c.style & 0x0F) == MB_YESNO ? std::vector<std::string>{pick("Yes", "Ja"), pick("No", "Nein")}
                                     : std::vector<std::string>{"OK"};
    EXPECT_EQ(last_box().buttons, buttons);
  }
  // The loop answered quit_msg with No; a Yes coming back too shows that the export returns the
  // choice made and not a fixed value.
  zpm::test::answer_message_boxes({MBID_YES});
  EXPECT_EQ(function<ULONG()>("quit_msg")(), MBID_YES);
}

// Headless with no answer scripted the box cannot be shown.
TEST_P(shl_texts, a_box_that_cannot_be_shown_returns_the_error) {
  EXPECT_EQ(function<ULONG()>("reset_msg")(), MBID_ERROR);
  EXPECT_EQ(function<ULONG(PCSZ)>("owr_msg")("A.ZNS"), MBID_ERROR);
}

// A row for an export that takes a file name. Unlike in plain_boxes, both texts are formats with
// one %s, which put_in fills.
struct file_box {
  const char* name;
  ULONG style;
  const char* english_text;
  const char* english_title;
  const char* german_text;
  const char* german_title;
};
const file_box file_boxes[] = {
    {"owr_msg", 0x14, "File %s already exists !!\nOverwrite ?", "ZNShell - Save Settings",
     "Datei %s existiert bereits !!\nÜberschreiben ?", "ZNShell - Einstellungen speichern"},
    {"werror_msg", 0x10, "Unable to create File %s !!", "ZNShell - Save Settings",
     "Kann Datei %s nicht erstellen !!", "ZNShell - Einstellungen speichern"},
    {"load_msg", 0x10, "Unable to open File %s", "ZNShell - Load Settings",
     "Kann Datei %s nicht öffnen !!", "ZNShell - Einstellungen laden"},
};

// Splices the value in by position rather than through printf, so a % inside it stays as it is.
// The format must contain %s, since the position found is used directly.
std::string put_in(const std::string& format, const std::string& value) {
  std::string::size_type at = format.find("%s");
  return format.substr(0, at) + value + format.substr(at + 2);
}

// The file name stands where the text says, byte for byte, "%" and code
// page 850 letters included.
TEST_P(shl_texts, file_boxes_show_the_name_unchanged) {
  // The second name would come out changed if it were ever used as a format. In the third, \x84 is
  // the single code page 850 byte for ä; the escape ends there because R is no hex digit.
  const std::string names[] = {"C:\\ZARNO\\NIGHT.ZNS", "D:\\100%s_%d%n.ZNS", "C:\\M\x84RZ.ZNS"};
  for (const file_box& c : file_boxes)
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(c.name) + " " + name);
      zpm::test::answer_message_boxes({MBID_OK});
      EXPECT_EQ(function<ULONG(PCSZ)>(c.name)(name.c_str()), MBID_OK);
      // Only the format is converted. The name is already in code page 850, and its lone byte 0x84
      // is not valid UTF-8, so converting the joined text could alter it.
      EXPECT_EQ(last_box().text, put_in(cp850(pick(c.english_text, c.german_text)), name));
      EXPECT_EQ(last_box().title, cp850(pick(c.english_title, c.german_title)));
      EXPECT_EQ(last_box().style, c.style);
    }
  zpm::test::answer_message_boxes({MBID_NO});
  EXPECT_EQ(function<ULONG(PCSZ)>("owr_msg")("X"), MBID_NO);
}

// A name longer than the box's 1024-byte buffer is cut, never overrun.
TEST_P(shl_texts, an_overlong_name_is_cut_to_the_buffer) {
  std::string name(3000, 'N');
  zpm::test::answer_message_boxes({MBID_YES});
  EXPECT_EQ(function<ULONG(PCSZ)>("owr_msg")(name.c_str()), MBID_YES);
  // 1023 characters and the ending zero fill the 1024 bytes. In English, "File " takes 5, so 1018
  // of the 3000 N's remain and the rest of the message, question included, falls away.
  EXPECT_EQ(last_box().text.size(), 1023u);
  EXPECT_EQ(last_box().text, put_in(cp850(pick(file_boxes[0].english_text, file_boxes[0].german_text)), name)
                                 .substr(0, 1023));
}

TEST_P(shl_texts, engine_error_shows_the_exit_code) {
  for (LONG code : {1, 255, -3}) {
    zpm::test::answer_message_boxes({MBID_OK});
    EXPECT_EQ(function<ULONG(LONG)>("znd_ex_error")(code), MBID_OK);
    // The number comes last in both languages, so the expected text is built by appending it: code
    // -3 has to end in "Errorcode is -3", sign included.
    std::string want = pick("Error while executing Zarno !!\nErrorcode is ",
                            "Fehler bei der Ausführung von Zarno !!\nFehlercode ist ");
    EXPECT_EQ(last_box().text, cp850(want.c_str()) + std::to_string(code));
    EXPECT_EQ(last_box().title, cp850(pick("Zarno-Execution", "Zarno-Ausführung")));
    EXPECT_EQ(last_box().style, 0x20u);
  }
}

TEST_P(shl_texts, title_names_both_versions) {
  // gen_title is given no buffer size and does not shorten the title, so the caller has to bring
  // enough room; this one needs 39 characters and a zero.
  char out[128];
  auto* gen_title = function<PSZ(PCSZ, PCSZ, PSZ)>("gen_title");
  EXPECT_EQ(gen_title("1.20", "3.50", out), out);
  EXPECT_EQ(std::string(out), cp850(pick("ZNShell - Version 1.20, for Zarno V3.50",
                                         "ZNShell - Version 1.20, für Zarno V3.50")));
}

TEST_P(shl_texts, page_tabs_by_page_number) {
  const char* english[] = {"", "Boardselection", "Lists", "Pictures", "Filechecking", "Misc"};
  const char* german_tabs[] = {"", "Brettauswahl", "Listen", "Bilder", "Filecheck", "Verschiedenes"};
  auto* get_page_tab = function<PSZ(LONG, PSZ)>("get_page_tab");
  for (LONG page = 0; page <= 5; ++page) {
    char out[SHL_TAB_TEXT_SIZE];
    // Filled with x so that page 0 passes only if the export really writes its empty text and the
    // ending zero.
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(get_page_tab(page, out), out);
    EXPECT_EQ(std::string(out), cp850(german() ? german_tabs[page] : english[page])) << page;
  }
  // Outside the table: the empty text, not a read past it.
  for (LONG page : {-1L, 6L, 1000L}) {
    char out[SHL_TAB_TEXT_SIZE] = "junk";
    EXPECT_STREQ(get_page_tab(page, out), "") << page;
  }
}

TEST_P(shl_texts, run_prompt_in_the_language_of_the_build) {
  char out[SHL_PROMPT_TEXT_SIZE];
  EXPECT_EQ(function<PSZ(PSZ)>("run_prompt")(out), out);
  EXPECT_EQ(std::string(out), cp850(german() ? "Enter drücken, um dieses Fenster zu schließen"
                                             : "Press Enter to close this window"));
}

TEST_P(shl_texts, credits_go_into_the_product_information) {
  HWND dlg = load(SHL_DLG_PRODINFO);
  ASSERT_NE(dlg, 0u);
  auto* set_about = function<BOOL(HWND, LONG)>("set_about");
  std::string first[2];
  for (LONG pair = 0; pair < 2; ++pair) {
    EXPECT_TRUE(set_about(dlg, pair));
    first[pair] = text_of(WinWindowFromID(dlg, SHL_PI_CREDIT1));
    EXPECT_FALSE(first[pair].empty());
    EXPECT_FALSE(text_of(WinWindowFromID(dlg, SHL_PI_CREDIT2)).empty());
    EXPECT_LT(first[pair].size(), 80u);
  }
  EXPECT_NE(first[0], first[1]);
  // Rejected pairs must leave the dialog alone: after 2 and -1 the first line still shows pair 1,
  // the last one set successfully.
  EXPECT_FALSE(set_about(dlg, 2));
  EXPECT_FALSE(set_about(dlg, -1));
  EXPECT_EQ(text_of(WinWindowFromID(dlg, SHL_PI_CREDIT1)), first[1]);
  EXPECT_FALSE(set_about(0, 0)) << "no dialog";
}

// The tests above run only through this instantiation, once per module; build_name ends each
// test's name in English or German.
INSTANTIATE_TEST_SUITE_P(Builds, shl_texts,
                         ::testing::Values(build{"SHL_ENG", english}, build{"SHL_DEU", german}),
                         build_name);

}  // namespace
