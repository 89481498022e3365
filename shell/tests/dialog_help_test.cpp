// Help in the shell's dialogs: the Help button and F1 show the extended
// help, and neither ends the dialog.
#include <string>
#include <vector>

#include "pmsupport/pm_help.h"
#include "pmsupport/pm_program.h"
#include "shell_session.h"
#include "shl_res.h"

namespace {

struct help_case {
  const char* name;
  USHORT menu_item;
  ULONG dialog;
  std::vector<ULONG> boxes;  // answers to what Cancel asks
};

class dialog_help_test : public shell_session, public ::testing::WithParamInterface<help_case> {
 protected:
  void TearDown() override {
    if (pm_program().help) WinDestroyHelpInstance(pm_program().help);
    pm_program().help = 0;
    shell_session::TearDown();
  }
};

TEST_P(dialog_help_test, HelpButtonAndF1ShowTheExtendedHelpAndKeepTheDialog) {
  const help_case& c = GetParam();
  open();
  // The help library beside the program, as the program itself opens it.
  ASSERT_NE(create_help(), 0u);
  zpm::test::clear_logs();
  zpm::test::answer_message_boxes(c.boxes);
  bool open_after_help = false;
  zpm::test::when_dialog(c.dialog, [&](HWND d) {
    zpm::test::click(d, SHL_ID_HELP);
    WinSendMsg(d, WM_HELP, MPVOID, MPVOID);
    zpm::test::pump();
    open_after_help = WinIsWindow(0, d) && WinIsWindowVisible(d);
    zpm::test::click(d, DID_CANCEL);
  });
  menu(c.menu_item);
  EXPECT_TRUE(open_after_help);
  const auto& requests = zpm::test::help_requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& r : requests) EXPECT_EQ(r.kind, "extended");
}

INSTANTIATE_TEST_SUITE_P(
    dialogs, dialog_help_test,
    ::testing::Values(help_case{"boards", SHL_MN_BOARDS, SHL_DLG_BOARDSEL, {MBID_YES}},
                      help_case{"preferences", SHL_MN_CONFIGURE, SHL_DLG_SETTINGS, {}}),
    [](const ::testing::TestParamInfo<help_case>& info) { return std::string(info.param.name); });

}  // namespace
