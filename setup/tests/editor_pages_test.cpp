// What the pages show for a profile, the changed flag, the flag selection
// and the notebook itself.
#include "editor_session.h"
#include "main_window.h"
#include "page_fields.h"
#include "profilekeys/profile_key_table.h"
#include "size_tabs.h"
#include "stp_res.h"

namespace {

// Plain fixture of its own, since GoogleTest does not allow TEST_F and TEST_P in one suite.
class editor_pages : public editor_session {};

// Starts from a profile with a few telling values, compares what the controls show, then quits
// without a real edit. Reading the pages back must give exactly the stored values, or the quit
// question would be the one about unsaved changes.
TEST_F(editor_pages, EveryPageShowsTheProfileAndReadingBackUnchangedSetsNoFlag) {
  tree->settings.number("AUTOADOPT", 1);
  // Bit 31 alone. The page must show it as the unsigned 2147483648, not as a negative number.
  tree->settings.mask("IG-FLAG", 0x80000000u);
  tree->settings.number("MINDELAY", 90);
  tree->settings.text("TMPDIR", "D:/work/");  // shown as the reader normalises it
  run_editor([&](HWND main) {
    EXPECT_EQ(text_of(control(1, STP_P1_SYSOP)), "Test Sysop");
    EXPECT_EQ(text_of(control(2, STP_P2_SYSFILE)), "D:\\bbs");
    EXPECT_EQ(text_of(control(5, STP_P5_NAME)), "SPEC.ZIP");
    EXPECT_EQ(text_of(control(6, STP_P6_LEFT)), "[");
    EXPECT_EQ(text_of(control(6, STP_P6_RIGHT)), "]");
    EXPECT_EQ(text_of(control(7, STP_P7_FLAGS)), "2147483648");
    EXPECT_EQ(text_of(control(7, STP_P7_LEVEL)), "SYSOP");
    EXPECT_EQ(text_of(control(7, STP_P7_START)), "+");
    EXPECT_EQ(text_of(control(7, STP_P7_TMPDIR)), "D:\\work");
    EXPECT_EQ(WinQueryButtonCheckstate(editor().pages[8], STP_P8_ADOPT), 0);  // AUTOADOPT 1: not adopted
    LONG delay = 0;
    // The spin button writes its number through the pointer in the first parameter; the message
    // result is not the value.
    WinSendMsg(control(11, STP_P11_DELAY), SPBM_QUERYVALUE, MPFROMP(&delay), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
    EXPECT_EQ(delay, 90);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(control(7, STP_P7_LEVEL), LM_QUERYITEMCOUNT, MPVOID, MPVOID)), 12u);

    // Typing a text and the old one again is no change.
    type(3, STP_P3_NAME, "OTHER.ZIP");
    type(3, STP_P3_NAME, "FULL.ZIP");
    // The answer to the quit question does not matter here; what counts is that the pages are read
    // before it is asked.
    zpm::test::click(main, STP_MAIN_QUIT);  // reads every page back
    zpm::test::pump();
    EXPECT_EQ(changed_flag(), 0);
  });
  // The quit question was the plain one: nothing differed.
  ASSERT_EQ(zpm::test::message_boxes().size(), 1u);
  EXPECT_EQ(zpm::test::message_boxes()[0].text, "Are you sure you want to quit?");
}

// Checks the key table against the page fields, first that each key with a page has a field on
// that page, then that each field has a real window in its dialog.
TEST_F(editor_pages, EveryKeyOfTheTableHasItsControlOnItsPage) {
  for (const profile_keys::profile_key& key : profile_keys::setting_keys) {
    if (key.page == profile_keys::no_page) continue;
    // The combination switches have no control: the flag selection of
    // their page sets them.
    if (key.key == std::string_view("SPECCOMB") || key.key == std::string_view("IGCOMB")) continue;
    // The loop does not stop at the first match, so where several controls share one key, the page
    // of each is compared.
    bool found = false;
    for (const page_field& f : page_fields())
      if (std::string_view(f.key) == key.key) {
        found = true;
        EXPECT_EQ(f.page, key.page) << key.key;
      }
    EXPECT_TRUE(found) << key.key;
  }
  // ... and each of those controls exists in its page dialog.
  run_editor([&](HWND) {
    for (const page_field& f : page_fields()) EXPECT_NE(control(f.page, f.id), 0u) << f.key;
  });
}

// Types 400 characters into fields of different limits. This is more than any limit in the rows,
// so the length that remains is the limit itself.
TEST_F(editor_pages, FieldLimitsFollowTheTable) {
  run_editor([&](HWND) {
    struct row {
      int page;
      USHORT id;
      std::size_t limit;
    };
    for (const row& r : {row{1, STP_P1_SYSOP, 255}, row{3, STP_P3_NAME, 254}, row{6, STP_P6_NODESC, 120},
                         row{6, STP_P6_LEFT, 1}, row{7, STP_P7_TMPDIR, 120}, row{12, STP_P12_DEST, 255}}) {
      type(r.page, r.id, std::string(400, 'a'));
      EXPECT_EQ(text_of(control(r.page, r.id)).size(), r.limit) << r.id;
    }
  });
}

// One run through the flag dialog of page 5: what is clicked, how the dialog ends and what the
// settings hold afterwards. Each run starts with mask 0 and combine 0.
struct flag_case {
  const char* name;
  std::vector<USHORT> clicks;  // boxes of dialog 1400 before the end button
  USHORT end;                  // DID_OK or DID_CANCEL
  std::uint32_t mask;          // SPECFLAG afterwards
  std::int32_t combine;
  bool changed;
};

// The box ids rise with the bit number from 1402 for bit 0, so 1433 is bit 31 and 1417 is bit 15,
// or 0x8000. Flag 0 of a group is its highest bit: A0 is bit 31 and D7 is bit 0. The last case
// shows that the combine switch alone also counts as a change.
const flag_case flag_cases[] = {
    {"OkWithoutChange", {}, DID_OK, 0, 0, false},
    {"OnlyA0", {1433}, DID_OK, 0x80000000u, 0, true},
    {"OnlyD7", {1402}, DID_OK, 1, 0, true},
    {"GroupCFlag0", {1417}, DID_OK, 0x8000u, 0, true},
    {"CancelKeepsEverything", {1433, 1402, STP_FL_COMBINE}, DID_CANCEL, 0, 0, false},
    {"OnlyCombine", {STP_FL_COMBINE}, DID_OK, 0, 1, true},
};

// GoogleTest finds this by argument type and prints the case name in failure messages instead of
// raw bytes; it must stay in the namespace of flag_case.
void PrintTo(const flag_case& c, std::ostream* os) { *os << c.name; }

class editor_flags : public editor_session, public ::testing::WithParamInterface<flag_case> {};

TEST_P(editor_flags, SelectionChangesMaskCombineAndTheFlag) {
  const flag_case& c = GetParam();
  run_editor([&](HWND) {
    // The handler has to be in place before the click on the choose button, because the results
    // are checked right after that click returns.
    zpm::test::when_dialog(STP_DLG_FLAGS, [&](HWND dlg) {
      // All 32 boxes must start unchecked, otherwise a click in the case would clear a flag
      // instead of setting it.
      for (unsigned bit = 0; bit < 32; ++bit) EXPECT_EQ(WinQueryButtonCheckstate(dlg, stp_flag_box_id(bit)), 0);
      for (USHORT id : c.clicks) zpm::test::click(dlg, id);
      zpm::test::click(dlg, c.end);
    });
    click(5, STP_ID_CHOOSE);
    EXPECT_EQ(settings().SPECFLAG, c.mask);
    EXPECT_EQ(settings().SPECCOMB, c.combine);
    EXPECT_EQ(changed_flag(), c.changed ? 1 : 0);
    // The read-only field must follow the mask at once, in decimal: 0x8000 shows as 32768. After
    // Cancel it still shows 0.
    EXPECT_EQ(text_of(control(5, STP_P5_FLAGS)), std::to_string(c.mask));
  });
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(page5, editor_flags, ::testing::ValuesIn(flag_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Opens the dialog on a mask with bits 31 and 0 set, so boxes 1433 and 1402 are checked and 1410,
// which is bit 8, is not. Clearing 1433 leaves 0x80000001 without its top bit, which is 1, and
// combine stays set because its box is not touched.
TEST_F(editor_pages, FlagSelectionOfPageSevenOpensOnTheStoredMask) {
  tree->settings.mask("IG-FLAG", 0x80000001u);
  tree->settings.number("IGCOMB", 1);
  run_editor([&](HWND) {
    zpm::test::when_dialog(STP_DLG_FLAGS, [&](HWND dlg) {
      EXPECT_EQ(WinQueryButtonCheckstate(dlg, 1433), 1);
      EXPECT_EQ(WinQueryButtonCheckstate(dlg, 1402), 1);
      EXPECT_EQ(WinQueryButtonCheckstate(dlg, 1410), 0);
      EXPECT_EQ(WinQueryButtonCheckstate(dlg, STP_FL_COMBINE), 1);
      zpm::test::click(dlg, 1433);
      zpm::test::click(dlg, DID_OK);
    });
    click(7, STP_ID_CHOOSE);
    EXPECT_EQ(text_of(control(7, STP_P7_FLAGS)), "1");
    click_main(STP_MAIN_SAVE);
  });
  // Read from the profile after the Save, so these lines cover the way from the dialog through the
  // settings to the stored bytes.
  EXPECT_EQ(stored("IG-FLAG"), le_bytes(1));
  EXPECT_EQ(stored("IGCOMB"), le_bytes(1));
}

TEST_F(editor_pages, NotebookHoldsTheFourteenPagesWithSizedTabs) {
  run_editor([&](HWND main) {
    HWND book = editor().notebook;
    // The count comes from the notebook control itself, not from the array of page windows.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGECOUNT, MPVOID, MPVOID)), 14u);
    ULONG page = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_FIRST, 0)));
    char tab[32];
    BOOKTEXT text{tab, sizeof tab};
    WinSendMsg(book, BKM_QUERYTABTEXT, MPFROMLONG(page), MPFROMP(&text));
    EXPECT_STREQ(tab, "Sysop");
    // Headless text is 6 by 16 pixels a character: "Special Filelist".
    tab_text_extent extent = measure_tab_texts(book);
    // The longest tab text has 16 characters of 6 pixels each, so 96.
    EXPECT_EQ(extent.widest, 16 * 6);
    EXPECT_EQ(extent.tallest, 16);
    // Title, switch entry and the system-menu items.
    EXPECT_EQ(text_of(main), "ZNSetup - Version 3.50, for Zarno V3.50");
    bool listed = false;
    // Uses |= so that a later entry of the switch list cannot undo a match.
    for (const SWCNTRL& s : zpm::test::switch_entries()) listed |= std::string(s.szSwtitle) == "ZNSetup V3.50";
    EXPECT_TRUE(listed);
    HWND sysmenu = WinWindowFromID(main, FID_SYSMENU);
    MENUITEM item{};
    // TRUE makes the menu search its submenus for the item as well.
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(sysmenu, MM_QUERYITEM, MPFROM2SHORT(sysmenu_about, TRUE), MPFROMP(&item))));
    // MIS_SYSCOMMAND makes the item arrive as WM_SYSCOMMAND, not WM_COMMAND.
    EXPECT_EQ(item.afStyle, MIS_TEXT | MIS_SYSCOMMAND);
  });
}

TEST_F(editor_pages, AboutFromIconButtonAndSystemMenuAndHelpRequests) {
  run_editor([&](HWND main) {
    int shown = 0;
    // Two handlers are queued, one for each time the product information is opened below.
    for (int i = 0; i < 2; ++i)
      zpm::test::when_dialog(STP_DLG_PRODINFO, [&](HWND dlg) {
        ++shown;
        zpm::test::click(dlg, DID_OK);
        zpm::test::pump();
      });
    zpm::test::click(main, STP_MAIN_ICON_BUTTON);
    zpm::test::pump();
    zpm::test::choose_menu(main, sysmenu_about);
    zpm::test::pump();
    EXPECT_EQ(shown, 2);

    // Empties the logs, so that the help list holds just the three requests made from here on.
    zpm::test::clear_logs();
    zpm::test::click(main, STP_ID_HELP);
    zpm::test::pump();
    click(7, STP_ID_HELP);
    zpm::test::choose_menu(main, sysmenu_help_contents);
    zpm::test::pump();
    const auto& help = zpm::test::help_requests();
    ASSERT_EQ(help.size(), 3u);
    EXPECT_EQ(help[0].kind, "extended");
    EXPECT_EQ(help[0].panel, 200);
    EXPECT_EQ(help[1].kind, "panel");
    // Page 7 has panel 200 + 10 * 7 = 270, the rule of page_help_panel.
    EXPECT_EQ(help[1].panel, 270);
    EXPECT_EQ(help[2].kind, "contents");
    EXPECT_EQ(help[0].window_title, "ZNSetup - Help");
  });
}

// Enter and Escape reach a dialog as WM_COMMAND with DID_OK and DID_CANCEL, for which the default
// dialog procedure would dismiss it. The commands are sent straight to the main window first, then
// a real Escape is typed in a field of page 1.
TEST_F(editor_pages, EnterAndEscapeDoNotCloseTheWindow) {
  run_editor([&](HWND main) {
    WinSendMsg(main, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    WinSendMsg(main, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    zpm::test::key(control(1, STP_P1_SYSOP), VK_ESC);
    zpm::test::pump();
    EXPECT_TRUE(WinIsWindowVisible(main));
    // The page is a dialog too and could vanish by itself while the main window stays.
    EXPECT_TRUE(WinIsWindowVisible(editor().pages[1]));
  });
  // No quit question came up either, so the keys are not taken as a request to quit.
  EXPECT_TRUE(zpm::test::message_boxes().empty());
}

}  // namespace
