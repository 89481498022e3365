// The message boxes and texts of both builds of stp_res.
#include <string>
#include "stp_res.h"
#include "template_checks.h"

namespace {
using namespace pmres_test;

// Calls the exported functions of stp_res by name in the English and the German build and compares
// what they write or show with literals for that language. The literals are UTF-8 and pass through
// cp850() first, because the exports hand out code page 850. Box tests queue an answer, call the
// export and then read the box that was shown last. The other tests give the export a buffer of
// their own, or a loaded dialog, and check both the text and the returned value.
class stp_texts : public library_session {};

// Each row holds the export's name, the whole box style, then text and title in English and again
// in German. Style and texts are compared exactly, so a changed line break or blank in a resource
// text needs the same change here.
const box_case boxes[] = {
    {"help_error", 0x20, "Helpfile not found !!!\nNo help available !!!", "ZNSetup",
     "Hilfedatei nicht gefunden !!!\nKeine Hilfe verfügbar !!!", "ZNSetup"},
    {"quit_msg", 0x14, "Are you sure you want to quit?", "Quit",
     "Wollen Sie das Programm wirklich beenden ?", "Beenden"},
    {"changes_msg", 0x15, "Changes not saved !!\nWould you like to save\nbefore quitting ??", "Quit",
     "Änderungen wurden nicht gespeichert !!\nWollen Sie vor dem\nBeenden speichern ???", "Beenden"},
    {"nocfg_msg", 0x20, "Warning !!\nNo configfile !!\nWill generate from scratch !!", "ZNSetup",
     "Warnung !!\nKeine Konfigurationsdatei vorhanden !!\nErstelle sie neu !!", "ZNSetup"},
    {"nonum_msg", 0x20, "No numeric value for delaytime !!\nWill set to 0", "Error",
     "Kein numerischer Wert für Verzögerungszeit !!\nSetze Wert auf 0", "Fehler"},
};

TEST_P(stp_texts, boxes_show_their_text_and_return_the_answer) {
  for (const box_case& c : boxes) {
    SCOPED_TRACE(c.name);
    auto* box = function<ULONG()>(c.name);
    ASSERT_NE(box, nullptr);
    // The low four bits of the style tell the button set: 0x20 leaves 0, which is MB_OK, so OK is
    // queued; 0x14 leaves 4 and 0x15 leaves 5, and both of those boxes can be answered No.
    ULONG answer = (c.style & 0x0F) == MB_OK ? MBID_OK : MBID_NO;
    // The answer has to be queued before the call, since a box without one returns MBID_ERROR, as
    // the next test shows.
    zpm::test::answer_message_boxes({answer});
    EXPECT_EQ(box(), answer);
    EXPECT_EQ(last_box().text, cp850(pick(c.english_text, c.german_text)));
    EXPECT_EQ(last_box().title, cp850(pick(c.english_title, c.german_title)));
    EXPECT_EQ(last_box().style, c.style);
  }
}

// The only box with three buttons: each answer comes back as it is.
TEST_P(stp_texts, changes_box_returns_yes_no_and_cancel) {
  auto* changes_msg = function<ULONG()>("changes_msg");
  // Queued answers are used up in order, one for each box, so three calls empty the queue and the
  // fourth has nothing to return.
  zpm::test::answer_message_boxes({MBID_YES, MBID_NO, MBID_CANCEL});
  EXPECT_EQ(changes_msg(), MBID_YES);
  EXPECT_EQ(changes_msg(), MBID_NO);
  EXPECT_EQ(changes_msg(), MBID_CANCEL);
  EXPECT_EQ(zpm::test::message_boxes().back().buttons,
            (std::vector<std::string>{pick("Yes", "Ja"), pick("No", "Nein"), pick("Cancel", "Abbruch")}));
  EXPECT_EQ(changes_msg(), MBID_ERROR) << "no answer left: the box cannot be shown";
}

TEST_P(stp_texts, title_names_both_versions) {
  char out[128];
  // The export returns the caller's buffer, so the call can itself be used as a string.
  EXPECT_EQ(function<PSZ(PCSZ, PCSZ, PSZ)>("gen_title")("2.1", "3.50", out), out);
  EXPECT_EQ(std::string(out), cp850(pick("ZNSetup - Version 2.1, for Zarno V3.50",
                                         "ZNSetup - Version 2.1, für Zarno V3.50")));
  // The fixed part is 31 characters in both languages.
  function<PSZ(PCSZ, PCSZ, PSZ)>("gen_title")("", "", out);
  // "ZNSetup - Version " has 18 characters and ", for Zarno V" has 13. The German "für" gives the
  // same sum because ü is a single byte in code page 850, though two in UTF-8.
  EXPECT_EQ(std::strlen(out), 31u);
}

TEST_P(stp_texts, page_tabs_by_page_number) {
  const char* english_tabs[] = {"",         "Sysop",        "Lists",         "Total Filelist",
                                "New Filelist", "Special Filelist", "Misc 1",  "Misc 2",
                                "Misc 3",   "Cruncher 1",   "Cruncher 2",    "Viruschecking",
                                "Integritytest", "Testing 1", "Testing 2"};
  const char* german_tabs[] = {"",           "Sysop",       "Listen",     "komplette Liste",
                               "neue Liste", "spezielle Liste", "Diverses 1", "Diverses 2",
                               "Diverses 3", "Packer 1",    "Packer 2",   "Virussuche",
                               "Integritätstest", "Testen 1", "Testen 2"};
  auto* get_page_tab = function<PSZ(LONG, PSZ)>("get_page_tab");
  // Page numbers index the table directly, and page 0 has an empty tab text, so the loop starts
  // there and not at 1.
  for (LONG page = 0; page <= STP_PAGE_COUNT; ++page) {
    char out[STP_TAB_TEXT_SIZE];
    EXPECT_EQ(get_page_tab(page, out), out);
    EXPECT_EQ(std::string(out), cp850(german() ? german_tabs[page] : english_tabs[page])) << page;
  }
  // 15 is the first number past the 15 entries. The buffer starts as "junk" so that an empty
  // result proves the export wrote the terminator itself.
  for (LONG page : {-5L, 15L}) {
    char out[STP_TAB_TEXT_SIZE] = "junk";
    EXPECT_STREQ(get_page_tab(page, out), "") << page;
  }
}

TEST_P(stp_texts, no_cfg_puts_in_the_path_and_counts) {
  char out[256];
  LONG n = function<LONG(PSZ, PCSZ)>("no_cfg")(out, "C:\\ZARNO\\ZARNO.INI");
  std::string want = cp850(pick("No configfile 'C:\\ZARNO\\ZARNO.INI' found !!",
                                "Konfiguationsdatei 'C:\\ZARNO\\ZARNO.INI' nicht gefunden !!"));
  EXPECT_EQ(std::string(out), want);
  // The returned length counts bytes in code page 850 and leaves out the terminating zero.
  EXPECT_EQ(n, static_cast<LONG>(want.size()));
  // Without a path: 25 or 39 characters; a "%" in the path stays as it is.
  EXPECT_EQ(function<LONG(PSZ, PCSZ)>("no_cfg")(out, ""), german() ? 39 : 25);
  function<LONG(PSZ, PCSZ)>("no_cfg")(out, "100%s");
  EXPECT_NE(std::string(out).find("'100%s'"), std::string::npos);
}

TEST_P(stp_texts, broken_cfg_adds_the_sentence_only_when_not_strict) {
  auto* broken_cfg = function<void(PSZ, LONG)>("broken_cfg");
  std::string head = cp850(pick("Broken configfile -> VERSION doesn't exist !!\n",
                                "Defekte Konfigurationsdatei -> VERSION nicht vorhanden !!\n"));
  char out[STP_CFG_TEXT_SIZE];
  broken_cfg(out, 1);
  EXPECT_EQ(std::string(out), head);
  // The second call reuses the filled buffer and must start again at its beginning; appending
  // would leave the head in it twice.
  broken_cfg(out, 0);
  EXPECT_EQ(std::string(out), head + cp850(pick("Will do configuration from scratch !!",
                                                "Konfiguration wird vom Start her durchgeführt !!")));
  // The English text is 46 characters of head, line break included, plus 37 for the sentence; the
  // German one is 58 plus 48.
  EXPECT_EQ(std::strlen(out), german() ? 106u : 83u);
}

TEST_P(stp_texts, incompat_cfg_names_the_expected_letter_first) {
  auto* incompat_cfg = function<void(PSZ, ULONG, ULONG, LONG)>("incompat_cfg");
  char out[STP_CFG_TEXT_SIZE];
  // The letters come in the low byte of 32-bit values.
  incompat_cfg(out, 0xABCD0000u | 'p', 's', 1);
  // The arguments run found letter, then expected letter, while the text names the expected one
  // first: 'p' and 's' go in, and 's' comes out ahead of 'p'. Swapping either order would reverse
  // the message.
  std::string head = cp850(pick("Incompatible configfile:\nExpected minimal Version 's' and got Version 'p'",
                                "Inkompatible Konfigurationsdatei:\nVersion 's' erwartet und 'p' gefunden"));
  EXPECT_EQ(std::string(out), head);
  incompat_cfg(out, 'p', 's', 0);
  EXPECT_EQ(std::string(out),
            head + cp850(pick("\nSome settings may miss!!", "\nEvtl. fehlen einige Einstellungen !!")));
  EXPECT_EQ(std::strlen(out), german() ? 108u : 98u);
}

// Where a profile cannot be read: the file, and the line when there is one;
// the file's bytes pass unchanged (code page 850).
TEST_P(stp_texts, bad_cfg_names_the_file_and_its_line) {
  auto* bad_cfg = function<LONG(PSZ, PCSZ, LONG)>("bad_cfg");
  char out[STP_PLACE_TEXT_SIZE];
  LONG n = bad_cfg(out, "/bbs/zarno/M\x81ller.ini", 7);
  // The byte 0x81 is joined on outside cp850(), because it is already code page 850 and not valid
  // UTF-8.
  std::string want = cp850(pick("Error in /bbs/zarno/M", "Fehler in /bbs/zarno/M")) + "\x81" +
                     cp850(pick("ller.ini, line 7", "ller.ini, Zeile 7"));
  EXPECT_EQ(std::string(out), want);
  EXPECT_EQ(n, static_cast<LONG>(want.size()));
  bad_cfg(out, "/bbs/zarno/zarno.ini", 0);
  EXPECT_EQ(std::string(out), cp850(pick("Can't read /bbs/zarno/zarno.ini",
                                         "Kann /bbs/zarno/zarno.ini nicht lesen")));
  // A path longer than the buffer is cut, never written past.
  const std::string long_path(3000, 'p');
  // The result is the length really written, one less than the buffer to leave room for the
  // terminator, and not the length the full text would have had.
  EXPECT_EQ(bad_cfg(out, long_path.c_str(), 1), static_cast<LONG>(STP_PLACE_TEXT_SIZE - 1));
}

TEST_P(stp_texts, nolevel_box_says_which_choice_is_missing) {
  zpm::test::answer_message_boxes({MBID_OK});
  EXPECT_EQ(function<ULONG()>("nolevel_msg")(), MBID_OK);
  EXPECT_EQ(last_box().text,
            cp850(pick("Configuration not saved !!\nPlease choose a level for the boards to ignore !!",
                       "Konfiguration wurde nicht gespeichert !!\n"
                       "Bitte wählen Sie einen Level für die zu ignorierenden Bretter !!")));
  EXPECT_EQ(last_box().title, cp850(pick("Error", "Fehler")));
  EXPECT_EQ(last_box().style, static_cast<ULONG>(MB_OK | MB_WARNING));
}

TEST_P(stp_texts, nosave_box_says_why_the_settings_were_not_saved) {
  auto* nosave_msg = function<ULONG(PCSZ, LONG)>("nosave_msg");
  struct row { LONG line; const char* english; const char* german; } rows[] = {
      {0, "Configuration not saved !!\nCan't write /bbs/zarno.ini",
       "Konfiguration wurde nicht gespeichert !!\nKann /bbs/zarno.ini nicht schreiben"},
      {4, "Configuration not saved !!\nError in /bbs/zarno.ini, line 4",
       "Konfiguration wurde nicht gespeichert !!\nFehler in /bbs/zarno.ini, Zeile 4"},
  };
  for (const row& r : rows) {
    zpm::test::answer_message_boxes({MBID_OK});
    EXPECT_EQ(nosave_msg("/bbs/zarno.ini", r.line), MBID_OK);
    EXPECT_EQ(last_box().text, cp850(pick(r.english, r.german)));
    EXPECT_EQ(last_box().title, cp850(pick("Error", "Fehler")));
    // This box carries the error style, while the one for a missing level is only a warning.
    EXPECT_EQ(last_box().style, static_cast<ULONG>(MB_OK | MB_ERROR));
  }
}

TEST_P(stp_texts, credits_go_into_items_601_and_6000) {
  HWND dlg = load(STP_DLG_PRODINFO);
  ASSERT_NE(dlg, 0u);
  auto* set_about = function<BOOL(HWND, LONG)>("set_about");
  EXPECT_TRUE(set_about(dlg, 0));
  // Both texts are copied before the second call, since set_about overwrites the same two items.
  std::string first = text_of(WinWindowFromID(dlg, STP_PI_CREDIT1));
  std::string second = text_of(WinWindowFromID(dlg, STP_PI_CREDIT2));
  EXPECT_TRUE(set_about(dlg, 1));
  EXPECT_NE(text_of(WinWindowFromID(dlg, STP_PI_CREDIT1)), first);
  EXPECT_NE(text_of(WinWindowFromID(dlg, STP_PI_CREDIT2)), second);
  EXPECT_FALSE(first.empty());
  EXPECT_FALSE(second.empty());
  // Pairs 0 and 1 are accepted; 2 is refused with FALSE.
  EXPECT_FALSE(set_about(dlg, 2));
}

// Each test above runs once for each build, so every expected text is needed in both languages.
INSTANTIATE_TEST_SUITE_P(Builds, stp_texts,
                         ::testing::Values(build{"STP_ENG", english}, build{"STP_DEU", german}),
                         build_name);

}  // namespace
