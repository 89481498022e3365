#include "size_tabs.h"

#include <gtest/gtest.h>

#include "pm/testhooks.h"

namespace {

const zpm_control_template book_controls[] = {
    {ZPM_WC_NOTEBOOK, 10, "", 0, 0, 200, 100, WS_VISIBLE | BKS_MAJORTABRIGHT},
};
const zpm_dialog_template book_dialog = {900, "Book", 0, 0, 220, 120, WS_VISIBLE, FCF_TITLEBAR, ZPM_CP_850,
                                         1, book_controls};
const zpm_resource resources[] = {{RT_DIALOG, 900, &book_dialog}, {0, 0, nullptr}};

class size_tabs_test : public ::testing::Test {
 protected:
  void SetUp() override {
    zpm::test::use_headless();
    zpm_set_program_resources(resources);
    hab_ = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    dlg_ = WinLoadDlg(HWND_DESKTOP, 0, WinDefDlgProc, 0, 900, nullptr);
    book_ = WinWindowFromID(dlg_, 10);
  }
  void TearDown() override {
    WinDestroyWindow(dlg_);
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
  }
  void add_page(USHORT style, const char* tab) {
    ULONG id = LONGFROMMR(WinSendMsg(book_, BKM_INSERTPAGE, MPVOID, MPFROM2SHORT(style, BKA_LAST)));
    WinSendMsg(book_, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(tab));
  }
  HAB hab_ = 0;
  HMQ hmq_ = 0;
  HWND dlg_ = 0, book_ = 0;
};

// Headless text is 6 by 16 pixels a character.
TEST_F(size_tabs_test, EmptyNotebookMeasuresNothing) {
  tab_text_extent e = measure_tab_texts(book_);
  EXPECT_EQ(e.widest, 0);
  EXPECT_EQ(e.tallest, 0);
  EXPECT_EQ(size_tabs(book_), 1u);
}

TEST_F(size_tabs_test, WidestTextOfMajorPagesAndTheirFollowersCounts) {
  add_page(BKA_MINOR, "a minor page before any major one");  // belongs to no major tab
  add_page(BKA_MAJOR, "Sysop");
  add_page(BKA_MINOR, "Sysop, more");  // 11 characters
  add_page(BKA_MAJOR, "Lists");
  tab_text_extent e = measure_tab_texts(book_);
  EXPECT_EQ(e.widest, 11 * 6);
  EXPECT_EQ(e.tallest, 16);
  EXPECT_EQ(size_tabs(book_), 1u);
}

TEST_F(size_tabs_test, MajorPagesOnly) {
  for (const char* tab : {"Sysop", "Special Filelist", "Misc 1"}) add_page(BKA_MAJOR, tab);
  tab_text_extent e = measure_tab_texts(book_);
  EXPECT_EQ(e.widest, 16 * 6);
  EXPECT_EQ(e.tallest, 16);
}

}  // namespace
