// Queue and timers, message boxes, file dialogs, help, menus, positions
// and the other services programs take from the layer.
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include "headless_session.h"

namespace {

using fixture::event;
namespace fs = std::filesystem;

// Adds nothing to the headless session but a name for these tests; help_test builds on it for
// those that need a help library on disk.
class services_test : public headless_session {};

// The clock moves only by advance_clock, and pump then delivers what has come due. The interval is
// 3000: 2999 is one short of it and the further 1 reaches it.
TEST_F(services_test, TimerFiresOnTheInjectedClockOnlyWhenDue) {
  HWND dlg = load_main();
  ASSERT_EQ(WinStartTimer(hab_, dlg, 0x7FFE, 3000), 0x7FFEu);
  zpm::test::advance_clock(2999);
  zpm::test::pump();
  EXPECT_TRUE(fixture::events().empty());
  zpm::test::advance_clock(1);
  zpm::test::pump();
  ASSERT_EQ(fixture::events().size(), 1u);
  EXPECT_EQ(fixture::events()[0], (event{WM_TIMER, 0x7FFE, 0}));
  zpm::test::advance_clock(9000);  // late: one WM_TIMER, not three
  zpm::test::pump();
  EXPECT_EQ(fixture::events().size(), 2u);
  EXPECT_TRUE(WinStopTimer(hab_, dlg, 0x7FFE));
  // Longer than the interval, so a timer still running would add a third event here.
  zpm::test::advance_clock(5000);
  zpm::test::pump();
  EXPECT_EQ(fixture::events().size(), 2u);
  // Stopping a timer that is already stopped reports failure.
  EXPECT_FALSE(WinStopTimer(hab_, dlg, 0x7FFE));
}

// The answers are used up in order, one for each box. The third call finds none left and gets
// MBID_ERROR, yet it is logged like the others, with that error as its answer.
TEST_F(services_test, MessageBoxesAreAnsweredFromTheScriptAndLogged) {
  zpm::test::answer_message_boxes({MBID_YES, MBID_CANCEL});
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, 0, "Are you sure?", "Quit", 0, MB_YESNO | MB_ICONQUESTION), MBID_YES);
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, 0, "Save?", "Quit", 0, MB_YESNOCANCEL | MB_ICONQUESTION), MBID_CANCEL);
  // Headless with no answer left the box cannot be shown.
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, 0, "Done", "Done", 0, MB_OK | MB_WARNING), MBID_ERROR);
  const auto& log = zpm::test::message_boxes();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].text, "Are you sure?");
  EXPECT_EQ(log[0].title, "Quit");
  // The log holds the style as the caller combined it: 0x15 is MB_YESNOCANCEL together with
  // MB_ICONQUESTION.
  EXPECT_EQ(log[1].style, 0x15u);
  EXPECT_EQ(log[2].answer, MBID_ERROR);
}

// szFullFile works both ways: the pattern goes in and the chosen path comes out in the same
// buffer. That is why it is filled again before the second dialog.
TEST_F(services_test, FileDialogsAreAnsweredFromTheScript) {
  zpm::test::answer_file_dialogs({{DID_OK, "C:\\BBS\\WEEK.ZNS"}, {DID_CANCEL, ""}});
  FILEDLG fd{};
  fd.cbSize = sizeof fd;
  fd.fl = FDS_CENTER | FDS_HELPBUTTON | FDS_SAVEAS_DIALOG;
  char title[] = "Save ZNShell-Settings";
  fd.pszTitle = title;
  std::strcpy(fd.szFullFile, "*.zns");
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, 0, &fd), 0u);
  EXPECT_EQ(fd.lReturn, DID_OK);
  EXPECT_STREQ(fd.szFullFile, "C:\\BBS\\WEEK.ZNS");
  std::strcpy(fd.szFullFile, "*.zns");
  fd.fl = FDS_CENTER | FDS_OPEN_DIALOG;
  // The return value says that the dialog ran, not that a file was chosen. A cancelled dialog
  // gives non-zero here too, and lReturn holds DID_CANCEL.
  ASSERT_NE(WinFileDlg(HWND_DESKTOP, 0, &fd), 0u);
  EXPECT_EQ(fd.lReturn, DID_CANCEL);
  const auto& log = zpm::test::file_dialogs();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].title, "Save ZNShell-Settings");
  // The buffer has been overwritten since, so the log must hold the text as it was when the dialog
  // was called.
  EXPECT_EQ(log[0].initial_file, "*.zns");
  EXPECT_TRUE(log[0].fl & FDS_SAVEAS_DIALOG);
  EXPECT_TRUE(log[1].fl & FDS_OPEN_DIALOG);
}

// Adds a small help library to the session: a file with panels 10 and 20 in a scratch directory,
// which the HELP variable points to. A test that needs a further panel appends it to the file
// before it calls create.
class help_test : public services_test {
 protected:
  void SetUp() override {
    services_test::SetUp();
    dir_ = fs::temp_directory_path() / ("zpm_help_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "fixture.hlp") << "# fixture help\r\n:title Fixture\r\n"
                                        << ":panel 10 Main window\r\nAll about it.\r\n"
                                        << ":panel 20 Page\r\nA page.\r\n";
    ::setenv("HELP", dir_.c_str(), 1);
  }
  // Undoes SetUp in reverse: the variable goes before the directory it names, so later tests in
  // this process do not search a removed path, and the session itself ends last.
  void TearDown() override {
    ::unsetenv("HELP");
    fs::remove_all(dir_);
    services_test::TearDown();
  }
  // Makes a help instance from the fixture's help table and the named library, or returns 0 if the
  // library is not found. Module 0 means the program's own resources, which the session's SetUp
  // has set to the fixture's.
  HWND create(const char* library) {
    HELPINIT init{};
    init.cb = sizeof init;
    init.phtHelpTable = PHELPTABLE_FROM_ID(fixture::help_table);
    init.hmodHelpTableModule = 0;
    char title[] = "Fixture - Help";
    init.pszHelpWindowTitle = title;
    init.pszHelpLibraryName = const_cast<PSZ>(library);
    return WinCreateHelpInstance(hab_, &init);
  }
  fs::path dir_;
};

TEST_F(help_test, MissingLibraryGivesNoHelpInstance) { EXPECT_EQ(create("NOSUCH.HLP"), 0u); }

// Three ways to ask for help, each leaving one log entry: the dialog's Help button, a panel by its
// number, and the contents.
TEST_F(help_test, ExtendedHelpOfTheActiveWindowPanelsAndContents) {
  HWND help = create("FIXTURE.HLP");  // found whatever the letter case
  ASSERT_NE(help, 0u);
  HWND dlg = load_main();
  EXPECT_TRUE(WinAssociateHelpInstance(help, dlg));
  // The instance was associated with the dialog alone; asking from a control inside it must find
  // the same one.
  EXPECT_EQ(WinQueryHelpInstance(item(dlg, fixture::id_entry)), help);
  // The session's SetUp resets this to 0, so it has to be set before the Help button is clicked.
  fixture::help = help;
  zpm::test::click(dlg, fixture::id_help);
  // The click is worked off here so that its request is logged ahead of the two below, which are
  // sent directly and need no pump.
  zpm::test::pump();
  WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(20), MPFROMSHORT(HM_RESOURCEID));
  WinSendMsg(help, HM_HELP_CONTENTS, MPVOID, MPVOID);
  const auto& log = zpm::test::help_requests();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, "extended");
  EXPECT_EQ(log[0].panel, fixture::panel_main);
  EXPECT_EQ(log[0].panel_title, "Main window");
  EXPECT_EQ(log[0].window_title, "Fixture - Help");
  EXPECT_EQ(log[1].panel, 20);
  EXPECT_EQ(log[2].kind, "contents");
  EXPECT_TRUE(WinDestroyHelpInstance(help));
}

// The help window: contents by panel number, an index by title, and a
// double click (or Enter) on an entry opens its panel.
TEST_F(help_test, ContentsAndIndexOpenThePanelsTheyList) {
  // The title of panel 30 sorts first although its number is the highest, so contents and index
  // list the panels in different orders. It must be in the file before the instance is created.
  std::ofstream(dir_ / "fixture.hlp", std::ios::app) << ":panel 30 Archivers\r\nPacking.\r\n";
  HWND help = create("FIXTURE.HLP");
  ASSERT_NE(help, 0u);
  HWND dlg = load_main();
  WinAssociateHelpInstance(help, dlg);
  struct row {
    ULONG request;
    std::vector<std::string> titles;
    SHORT pick;
    USHORT panel;
  };
  const row rows[] = {
      {HM_HELP_CONTENTS, {"Main window", "Page", "Archivers"}, 1, 20},
      {HM_HELP_INDEX, {"Archivers", "Main window", "Page"}, 0, 30},
  };
  for (const row& r : rows) {
    zpm::test::clear_logs();
    WinSendMsg(help, r.request, MPVOID, MPVOID);
    HWND shown = WinQueryActiveWindow(HWND_DESKTOP);
    HWND list = WinQueryFocus(HWND_DESKTOP);
    // The list is reached through the focus, so this first makes sure that the focus is on a child
    // of the help window just opened.
    ASSERT_EQ(WinQueryWindow(list, QW_PARENT), shown);
    std::vector<std::string> titles;
    SHORT n = SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, MPVOID, MPVOID));
    for (SHORT i = 0; i < n; ++i) {
      char title[64] = "";
      WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof title), MPFROMP(title));
      titles.push_back(title);
    }
    EXPECT_EQ(titles, r.titles);
    zpm::test::enter_item(list, r.pick);
    zpm::test::pump();
    // The request for the list is entry 0 and the panel opened from it entry 1. This is a
    // reference to the live log, so the checks further down see the entries the buttons add.
    const auto& log = zpm::test::help_requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].kind, "panel");
    EXPECT_EQ(log[1].panel, r.panel);
    // The panel replaced the list; its buttons lead back to both lists.
    HWND panel_window = WinQueryActiveWindow(HWND_DESKTOP);
    EXPECT_FALSE(WinIsWindow(hab_, shown));
    zpm::test::click(panel_window, 4);  // Index
    zpm::test::pump();
    // The active window is asked for again, as the one showing after the Index click need not be
    // the panel window found above.
    zpm::test::click(WinQueryActiveWindow(HWND_DESKTOP), 3);  // Contents
    zpm::test::pump();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2].kind, "index");
    EXPECT_EQ(log[3].kind, "contents");
  }
  EXPECT_TRUE(WinDestroyHelpInstance(help));
}

// Keys on a list of the help window: Enter and Space open the entry
// selected, as a double click does, and leave the window to the panel.
TEST_F(help_test, EnterOrSpaceOnAListOpensTheSelectedEntry) {
  HWND help = create("FIXTURE.HLP");
  ASSERT_NE(help, 0u);
  // Opening the entry puts the panel in the list's place, so each key starts with a cleared log
  // and a fresh request for the contents.
  for (const USHORT vk : {VK_ENTER, VK_NEWLINE, VK_SPACE}) {
    SCOPED_TRACE(vk);
    zpm::test::clear_logs();
    WinSendMsg(help, HM_HELP_CONTENTS, MPVOID, MPVOID);
    HWND shown = WinQueryActiveWindow(HWND_DESKTOP);
    HWND list = WinQueryFocus(HWND_DESKTOP);
    ASSERT_EQ(WinQueryWindow(list, QW_PARENT), shown);
    zpm::test::select_item(list, 1);
    zpm::test::key(list, vk);
    zpm::test::pump();
    const auto& log = zpm::test::help_requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].kind, "panel");
    EXPECT_EQ(log[1].panel, 20);
  }
  EXPECT_TRUE(WinDestroyHelpInstance(help));
}

// Home, End, PgUp and PgDn move the selection of a list of the help window.
TEST_F(help_test, NavigationKeysMoveTheSelectionOfAList) {
  std::ofstream(dir_ / "fixture.hlp", std::ios::app) << ":panel 30 Archivers\r\nPacking.\r\n";
  HWND help = create("FIXTURE.HLP");
  ASSERT_NE(help, 0u);
  struct row {
    std::vector<USHORT> keys;
    USHORT panel;
  };
  // The panel that Enter opens shows where the selection ended up. The contents run 10, 20, 30, so
  // End gives 30, and End then Home gives 10. With just three lines, one PgDn reaches the last and
  // one PgUp the first.
  for (const row& r : {row{{VK_END}, 30}, row{{VK_END, VK_HOME}, 10}, row{{VK_PAGEDOWN}, 30},
                       row{{VK_PAGEDOWN, VK_PAGEUP}, 10}}) {
    SCOPED_TRACE(r.keys.size());
    zpm::test::clear_logs();
    WinSendMsg(help, HM_HELP_CONTENTS, MPVOID, MPVOID);
    HWND list = WinQueryFocus(HWND_DESKTOP);
    for (USHORT vk : r.keys) zpm::test::key(list, vk);
    zpm::test::key(list, VK_ENTER);
    zpm::test::pump();
    const auto& log = zpm::test::help_requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].panel, r.panel);
  }
  EXPECT_TRUE(WinDestroyHelpInstance(help));
}

TEST_F(services_test, SystemMenuTakesItemsAsTheProgramsAppendThem) {
  HWND dlg = load_main();
  HWND sys = WinWindowFromID(dlg, FID_SYSMENU);
  ASSERT_NE(sys, 0u);
  // The system menu itself holds a single button at position 0; the commands are in that item's
  // submenu, so the new item has to be inserted there.
  USHORT button = SHORT1FROMMR(WinSendMsg(sys, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), MPVOID));
  MENUITEM mi{};
  ASSERT_TRUE(WinSendMsg(sys, MM_QUERYITEM, MPFROM2SHORT(button, FALSE), MPFROMP(&mi)));
  ASSERT_NE(mi.hwndSubMenu, 0u);
  // MIT_END appends the item, and MIS_SYSCOMMAND makes the choice arrive as WM_SYSCOMMAND instead
  // of WM_COMMAND.
  MENUITEM add{MIT_END, MIS_TEXT | MIS_SYSCOMMAND, 0, 10000, 0, 0};
  WinSendMsg(mi.hwndSubMenu, MM_INSERTITEM, MPFROMP(&add), MPFROMP("Save"));
  zpm::test::choose_menu(dlg, 10000);
  zpm::test::choose_menu(dlg, SC_CLOSE);  // system command: ends as WM_CLOSE -> Cancel
  std::vector<ULONG> seen;
  QMSG q;
  // The queue is worked off by hand, not by pump, so that each message can be noted. Both choices
  // are queued before the loop starts; dispatching SC_CLOSE then adds WM_CLOSE, and dispatching
  // that adds the WM_COMMAND which hides the dialog.
  while (WinPeekMsg(hab_, &q, 0, 0, 0, PM_REMOVE)) {
    seen.push_back(q.msg);
    if (q.msg == WM_SYSCOMMAND && SHORT1FROMMP(q.mp1) == 10000) continue;  // the program's own
    WinDispatchMsg(hab_, &q);
  }
  EXPECT_EQ(seen, (std::vector<ULONG>{WM_SYSCOMMAND, WM_SYSCOMMAND, WM_CLOSE, WM_COMMAND}));
  EXPECT_FALSE(WinIsWindowVisible(dlg));
}

TEST_F(services_test, MenuFromTheModuleSendsCommandsOfEnabledItems) {
  HWND dlg = load_main();
  HWND menu = WinLoadMenu(dlg, 0, fixture::menu_main);
  ASSERT_NE(menu, 0u);
  // A loaded menu becomes the dialog's menu and can be found under FID_MENU.
  EXPECT_EQ(WinWindowFromID(dlg, FID_MENU), menu);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 2);
  char label[32];
  WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(fixture::id_quit, sizeof label), MPFROMP(label));
  // The text comes back with the tilde that marks the mnemonic letter.
  EXPECT_STREQ(label, "~Quit");
  // A disabled item sends nothing, so the single event expected below is the one from id_open.
  zpm::test::choose_menu(dlg, fixture::id_help_menu);  // disabled
  zpm::test::choose_menu(dlg, fixture::id_open);
  zpm::test::pump();
  ASSERT_EQ(fixture::events().size(), 1u);
  EXPECT_EQ(fixture::events()[0], (event{WM_COMMAND, fixture::id_open, CMDSRC_MENU}));
  // An id without a menu template gives 0.
  EXPECT_EQ(WinLoadMenu(dlg, 0, 4711), 0u);
}

TEST_F(services_test, PositionMaximiseAndRestoreWords) {
  HWND dlg = load_main();
  // SWP_MOVE alone leaves the size as it was, so the zero width and height are not applied.
  ASSERT_TRUE(WinSetWindowPos(dlg, 0, 100, 50, 0, 0, SWP_MOVE));
  WinSetWindowPos(dlg, 0, 0, 0, 0, 0, SWP_MAXIMIZE | SWP_SHOW);
  SWP swp;
  WinQueryWindowPos(dlg, &swp);
  EXPECT_EQ(swp.fl & SWP_MAXIMIZE, SWP_MAXIMIZE);
  EXPECT_EQ(swp.cx, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
  // Maximising keeps the former place and size in the restore words: x 100 from the move above,
  // width 450 from the dialog itself.
  EXPECT_EQ(WinQueryWindowUShort(dlg, QWS_XRESTORE), 100);
  EXPECT_EQ(WinQueryWindowUShort(dlg, QWS_CXRESTORE), 450);
  // Restoring reads these words, so a program can change where the window goes back to. Only x is
  // changed: the window returns to x 7, with y 50 and width 450 as before.
  WinSetWindowUShort(dlg, QWS_XRESTORE, 7);
  WinSetWindowPos(dlg, 0, 0, 0, 0, 0, SWP_RESTORE);
  WinQueryWindowPos(dlg, &swp);
  EXPECT_EQ(swp.fl, 0u);
  EXPECT_EQ(swp.x, 7);
  EXPECT_EQ(swp.y, 50);
  EXPECT_EQ(swp.cx, 450);
}

TEST_F(services_test, WindowWordsTextIconAndSwitchEntry) {
  HWND dlg = load_main();
  int data = 0;
  WinSetWindowPtr(dlg, QWL_USER, &data);
  EXPECT_EQ(WinQueryWindowPtr(dlg, QWL_USER), &data);
  EXPECT_EQ(WinQueryWindowUShort(dlg, QWS_ID), fixture::dlg_main);
  // As a USHORT, -12 is 65524. The TRUE has it taken as signed, so the field shows "-12", three
  // characters long.
  WinSetDlgItemShort(dlg, fixture::id_entry, static_cast<USHORT>(-12), TRUE);
  SHORT v = 0;
  EXPECT_TRUE(WinQueryDlgItemShort(dlg, fixture::id_entry, &v, TRUE));
  EXPECT_EQ(v, -12);
  EXPECT_EQ(WinQueryWindowTextLength(item(dlg, fixture::id_entry)), 3);
  char small[3];
  // Room for three bytes means two characters and the closing zero: "-12" is cut to "-1", and the
  // count returned leaves the zero out.
  EXPECT_EQ(WinQueryDlgItemText(dlg, fixture::id_entry, sizeof small, small), 2u);
  EXPECT_STREQ(small, "-1");

  HPOINTER icon = WinLoadPointer(HWND_DESKTOP, 0, fixture::icon_app);
  ASSERT_NE(icon, 0u);
  EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, 0, 4711), 0u);
  WinSendMsg(dlg, WM_SETICON, MPFROMLONG(icon), MPVOID);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(dlg, WM_QUERYICON, MPVOID, MPVOID)), icon);
  SWCNTRL sw{};
  sw.hwnd = dlg;
  sw.hwndIcon = icon;
  sw.uchVisibility = SWL_VISIBLE;
  sw.fbJump = SWL_JUMPABLE;
  std::strcpy(sw.szSwtitle, "ZNShell V3.50");
  HSWITCH h = WinAddSwitchEntry(&sw);
  ASSERT_NE(h, 0u);
  ASSERT_EQ(zpm::test::switch_entries().size(), 1u);
  EXPECT_STREQ(zpm::test::switch_entries()[0].szSwtitle, "ZNShell V3.50");
  // Unlike the calls that return TRUE, this one reports success as 0.
  EXPECT_EQ(WinRemoveSwitchEntry(h), 0u);
  EXPECT_TRUE(zpm::test::switch_entries().empty());
}

// Destroying the dialog takes its controls and its timer along. Calls on the old handles fail with
// FALSE or a null result instead of reaching a window.
TEST_F(services_test, DestroyedWindowsLeaveStaleHandlesHarmless) {
  HWND dlg = load_main();
  HWND entry = item(dlg, fixture::id_entry);
  WinStartTimer(hab_, dlg, 1, 10);
  EXPECT_TRUE(WinDestroyWindow(dlg));
  EXPECT_FALSE(WinIsWindow(hab_, entry));
  EXPECT_FALSE(WinSetWindowText(entry, "x"));
  EXPECT_EQ(WinSendMsg(dlg, WM_COMMAND, MPVOID, MPVOID), nullptr);
  EXPECT_FALSE(WinPostMsg(dlg, WM_COMMAND, MPVOID, MPVOID));
  // The timer was set to 10, so it would be well overdue by now; pump returning 0 shows that no
  // message came of it.
  zpm::test::advance_clock(100);
  EXPECT_EQ(zpm::test::pump(), 0);  // its timer went with it
}

TEST_F(services_test, ModuleTemplatesAreFoundThroughDosLoadModule) {
  char failed[64] = "";
  HMODULE hmod = 0;
  ASSERT_EQ(DosLoadModule(failed, sizeof failed, "ZPM_FIXTURE_RES", &hmod), NO_ERROR) << failed;
  HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, nullptr, hmod, 7100, nullptr);
  ASSERT_NE(dlg, 0u);
  EXPECT_TRUE(WinIsWindowVisible(dlg));  // WS_VISIBLE in the template
  EXPECT_EQ(text(item(dlg, 7101)), "from the module");
  // The search stays within the module given: the program's own dlg_main is not found there.
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, 0, nullptr, hmod, fixture::dlg_main, nullptr), 0u);
  // WinDlgBox does not return until the dialog is dismissed, so what is to happen in it must be
  // arranged beforehand. Enter ends it with DID_OK.
  zpm::test::when_dialog(7100, [](HWND d) { zpm::test::key(d, VK_ENTER); });
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, 0, nullptr, hmod, 7100, nullptr), DID_OK);
  // The window made from the module's template goes before the module is freed.
  WinDestroyWindow(dlg);
  DosFreeModule(hmod);
}

// A plain TEST without the session, whose SetUp would switch headless mode on and create a queue
// before the environment could be changed.
TEST(message_queue, FailsWithoutDisplayUnlessHeadless) {
  zpm::test::use_headless(false);
  const char* display = std::getenv("DISPLAY");
  // Copied into a string, because the pointer from getenv may no longer be valid once the
  // environment is changed.
  std::string saved = display ? display : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("ZPM_HEADLESS");
  EXPECT_EQ(WinCreateMsgQueue(WinInitialize(0), 0), 0u);
  ::setenv("ZPM_HEADLESS", "1", 1);
  HMQ hmq = WinCreateMsgQueue(WinInitialize(0), 0);
  EXPECT_NE(hmq, 0u);
  // Headless mode was switched off at the start, so it is the variable that has turned it on
  // again.
  EXPECT_TRUE(zpm::test::headless());
  WinDestroyMsgQueue(hmq);
  if (!saved.empty()) ::setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
