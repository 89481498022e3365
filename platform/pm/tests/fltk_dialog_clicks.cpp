// Mouse clicks on the controls of modal dialogs in real windows (run under
// xvfb-run): a check box follows the mouse whether the dialog has an owner
// or not.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "display_session.h"
#include "pm/testhooks.h"

namespace {

struct owner_case {
  const char* name;
  bool owned;
};

class DialogClicks : public display_session<::testing::TestWithParam<owner_case>> {};

TEST_P(DialogClicks, CheckBoxFollowsTheMouse) {
  HWND main = WinLoadDlg(HWND_DESKTOP, 0, fixture::book_proc, 0, fixture::dlg_book, nullptr);
  WinSetWindowPos(main, 0, 40, 40, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  zpm::test::pump();
  std::vector<USHORT> states;
  zpm::test::when_dialog(fixture::dlg_main, [&](HWND d) {
    HWND box = WinWindowFromID(d, fixture::id_check);
    for (int i = 0; i < 3; ++i) {
      zpm::test::press(box);
      zpm::test::pump();
      states.push_back(WinQueryButtonCheckstate(d, fixture::id_check));
    }
    WinPostMsg(d, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  });
  WinDlgBox(HWND_DESKTOP, GetParam().owned ? main : 0, fixture::main_proc, 0, fixture::dlg_main, nullptr);
  EXPECT_EQ(states, (std::vector<USHORT>{1, 0, 1}));
  WinDestroyWindow(main);
}

// The selected lines of a list box, in order.
std::vector<SHORT> selected_lines(HWND dlg, USHORT id) {
  std::vector<SHORT> lines;
  SHORT at = LIT_FIRST;
  while ((at = static_cast<SHORT>(SHORT1FROMMR(
              WinSendDlgItemMsg(dlg, id, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(at)), MPVOID)))) >= 0)
    lines.push_back(at);
  return lines;
}

// In a multiple-selection list a click toggles the line under the mouse and
// leaves the other selected lines alone.
TEST_P(DialogClicks, ClickInMultipleSelectionListTogglesTheLine) {
  std::vector<SHORT> after_first, after_second;
  zpm::test::when_dialog(fixture::dlg_main, [&](HWND d) {
    HWND list = WinWindowFromID(d, fixture::id_list);
    for (int i = 5; i <= 40; ++i) {
      const std::string line = std::to_string(i) + " More";
      WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(line.c_str()));
    }
    WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
    zpm::test::pump();
    zpm::test::press(list);  // a line in the middle of the list
    zpm::test::pump();
    after_first = selected_lines(d, fixture::id_list);
    zpm::test::press(list);
    zpm::test::pump();
    after_second = selected_lines(d, fixture::id_list);
    WinPostMsg(d, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  });
  WinDlgBox(HWND_DESKTOP, 0, fixture::main_proc, 0, fixture::dlg_main, nullptr);
  ASSERT_EQ(after_first.size(), 2u);
  EXPECT_EQ(after_first[0], 0);
  EXPECT_GT(after_first[1], 0);
  EXPECT_EQ(after_second, std::vector<SHORT>{0});
}

INSTANTIATE_TEST_SUITE_P(Owners, DialogClicks,
                         ::testing::Values(owner_case{"Owned", true}, owner_case{"WithoutOwner", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
