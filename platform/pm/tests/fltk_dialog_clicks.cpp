// Mouse clicks on the controls of modal dialogs in real windows (run under
// xvfb-run): a check box follows the mouse whether the dialog has an owner
// or not.
#include <gtest/gtest.h>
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

INSTANTIATE_TEST_SUITE_P(Owners, DialogClicks,
                         ::testing::Values(owner_case{"Owned", true}, owner_case{"WithoutOwner", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
