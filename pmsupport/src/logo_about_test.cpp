/*
 * Tests the logo time, the logo's life and the about dialog's credits and help on a simulated
 * clock. Each test writes the profile key or program state first, then opens the dialog. Time
 * passes only through advance_clock, and pump then delivers the timer and close messages that
 * follow from it.
 */
#include "pmsupport/logo_about.h"

#include "pm_test_session.h"

namespace {

constexpr USHORT credit_first = 601, credit_second = 602;

class logo_about_test : public pm_test_session {
 protected:
  void SetUp() override {
    // The base SetUp resets the program state, so the language module has to be loaded after it or
    // its handle would be lost.
    pm_test_session::SetUp();
    char failed[64];
    ASSERT_EQ(DosLoadModule(failed, sizeof failed, "CMT_RES", &pm_program().language), NO_ERROR);
  }
  // A null text deletes the key, which is how the tests get an absent time.
  void set_logo_time(const char* text) {
    PrfWriteProfileString(HINI_USERPROFILE, "PM_ControlPanel", "LogoDisplayTime", text);
  }
  std::string text(HWND dialog, USHORT id) {
    char buffer[256] = "";
    WinQueryDlgItemText(dialog, id, sizeof buffer, buffer);
    return buffer;
  }
};

TEST_F(logo_about_test, LogoDisplayTimeIsReadLikeANumberFromText) {
  struct row {
    const char* text;  // nullptr: key absent
    LONG value;
  };
  const row rows[] = {{"3000", 3000}, {"-1", -1}, {"0", 0}, {"", 0}, {"12abc", 12}, {nullptr, 0}};
  for (const row& r : rows) {
    set_logo_time(r.text);
    EXPECT_EQ(read_logo_display_time(), r.value) << (r.text ? r.text : "(absent)");
  }
}

TEST_F(logo_about_test, LogoClosesByItselfAfterItsTime) {
  set_logo_time("3000");
  HWND logo = start_logo();
  ASSERT_NE(logo, 0u);
  EXPECT_TRUE(WinIsWindowVisible(logo));
  // The two steps add up to exactly 3000 ms, so the logo must survive 2999 and go at the next one.
  zpm::test::advance_clock(2999);
  zpm::test::pump();
  EXPECT_TRUE(WinIsWindowVisible(logo));
  zpm::test::advance_clock(1);
  zpm::test::pump();
  EXPECT_FALSE(WinIsWindowVisible(logo));
}

TEST_F(logo_about_test, NegativeTimeKeepsTheLogoUntilOk) {
  set_logo_time("-1");
  HWND logo = start_logo();
  ASSERT_NE(logo, 0u);
  zpm::test::advance_clock(600000);
  zpm::test::pump();
  EXPECT_TRUE(WinIsWindowVisible(logo));
  zpm::test::click(logo, DID_OK);
  zpm::test::pump();
  EXPECT_FALSE(WinIsWindowVisible(logo));
}

TEST_F(logo_about_test, NoLogoForZeroOrAbsentTime) {
  set_logo_time("0");
  EXPECT_EQ(start_logo(), 0u);
  set_logo_time(nullptr);
  EXPECT_EQ(start_logo(), 0u);
}

TEST_F(logo_about_test, F2SwitchesTheCreditsAtOnceThenEveryFiveSeconds) {
  std::vector<std::string> seen;
  // The steps are registered beforehand because WinDlgBox does not return until the dialog is
  // dismissed.
  zpm::test::when_dialog(300, [&](HWND about) {
    auto credits = [&] { return text(about, credit_first) + "|" + text(about, credit_second); };
    seen.push_back(credits());
    zpm::test::key(about, VK_F2);
    zpm::test::pump();
    seen.push_back(credits());  // pair 0 at once
    zpm::test::advance_clock(4999);
    zpm::test::pump();
    seen.push_back(credits());  // unchanged
    zpm::test::advance_clock(1);
    zpm::test::pump();
    seen.push_back(credits());  // pair 1
    // Showing pair 1 wrapped the index to 0, so this key press brings pair 0 back and pair 1
    // follows 5000 ms later.
    zpm::test::key(about, VK_F2);  // restarts the rhythm with the next pair
    zpm::test::pump();
    seen.push_back(credits());  // pair 0
    zpm::test::advance_clock(5000);
    zpm::test::pump();
    seen.push_back(credits());  // pair 1
    zpm::test::click(about, DID_OK);
  });
  // The result 1 is the value about_dlg_proc hands to WinDismissDlg.
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, NULLHANDLE, about_dlg_proc, pm_program().language, 300, nullptr), 1u);
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_NE(seen[1], seen[0]);
  EXPECT_EQ(seen[2], seen[1]);
  EXPECT_NE(seen[3], seen[1]);
  EXPECT_EQ(seen[4], seen[1]);
  EXPECT_EQ(seen[5], seen[3]);
}

TEST_F(logo_about_test, HelpRequestsGoToTheHelpInstanceWithTheProgramsTitle) {
  // The help instance must exist first, since about_dlg_proc forwards WM_HELP only when
  // program.help is set.
  ASSERT_NE(create_help(), 0u);
  zpm::test::when_dialog(300, [](HWND about) {
    WinSendMsg(about, WM_HELP, MPVOID, MPVOID);
    zpm::test::click(about, DID_OK);
  });
  WinDlgBox(HWND_DESKTOP, NULLHANDLE, about_dlg_proc, pm_program().language, 300, nullptr);
  ASSERT_EQ(zpm::test::help_requests().size(), 1u);
  EXPECT_EQ(zpm::test::help_requests()[0].kind, "extended");
  EXPECT_EQ(zpm::test::help_requests()[0].window_title, "VODuzaror - Help");
  WinDestroyHelpInstance(pm_program().help);
}

TEST_F(logo_about_test, WithoutHelpLibraryThereIsNoHelpInstance) {
  // Static because the program state keeps just a pointer to the constants, which is still set
  // when the test body has ended.
  static const pm_program_constants no_library{"ZNCOM", true, 5000, "NOSUCH.HLP", "x", 300, 4000};
  pm_program().constants = &no_library;
  EXPECT_EQ(create_help(), 0u);
  EXPECT_EQ(pm_program().help, 0u);
}

}  // namespace
