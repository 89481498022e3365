// Message boxes in real windows (run under xvfb-run): the icon the style
// asks for, and a box that stays on the screen however long its text.
#include <gtest/gtest.h>
#include <string>
#include "display_session.h"
#include "pm/testhooks.h"

namespace {

struct box_case {
  const char* name;
  std::string text;
  ULONG style;
  bool icon;
  size_t buttons;
};

class MessageBoxes : public display_session<::testing::TestWithParam<box_case>> {};

TEST_P(MessageBoxes, IconButtonsAndPlaceOnTheScreen) {
  const box_case& c = GetParam();
  SWP box{};
  bool icon = false;
  size_t buttons = 0;
  std::string answered_by;
  zpm::test::when_dialog(zpm::test::message_box_id, [&](HWND d) {
    WinQueryWindowPos(d, &box);
    HWND first_button = 0;
    for (HWND child = WinQueryWindow(d, QW_TOP); child; child = WinQueryWindow(child, QW_NEXT)) {
      const USHORT id = WinQueryWindowUShort(child, QWS_ID);
      const ULONG style = WinQueryWindowULong(child, QWL_STYLE);
      if (id != 0xFFFF) {
        if (!first_button) first_button = child;
        ++buttons;
      } else if ((style & 0x0F) == SS_SYSICON) {
        icon = true;
      }
    }
    ASSERT_NE(first_button, 0u);
    zpm::test::press(first_button);
  });
  const ULONG answer = WinMessageBox(HWND_DESKTOP, 0, c.text.c_str(), "Box", 0, c.style);
  EXPECT_NE(answer, MBID_ERROR);
  EXPECT_EQ(icon, c.icon);
  EXPECT_EQ(buttons, c.buttons);
  EXPECT_GE(box.x, 0);
  EXPECT_GE(box.y, 0);
  EXPECT_LE(box.x + box.cx, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
  EXPECT_LE(box.y + box.cy, WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
}

// The place and size of a box with this text and title, answered with OK.
SWP box_shown(const std::string& text, const std::string& title) {
  SWP box{};
  zpm::test::when_dialog(zpm::test::message_box_id, [&](HWND d) {
    WinQueryWindowPos(d, &box);
    for (HWND child = WinQueryWindow(d, QW_TOP); child; child = WinQueryWindow(child, QW_NEXT)) {
      if (WinQueryWindowUShort(child, QWS_ID) == MBID_OK) {
        zpm::test::press(child);
        break;
      }
    }
  });
  WinMessageBox(HWND_DESKTOP, 0, text.c_str(), title.c_str(), 0, MB_OK);
  return box;
}

using MessageBoxTitle = display_session<>;

// A short text under a long title: the box is wide enough for the whole
// title and the title bar's buttons beside it, not only for its text.
TEST_F(MessageBoxTitle, BoxIsWideEnoughForItsTitle) {
  const std::string title = "JPEG-Error (FATAL) of a rather long title";
  const SWP as_title = box_shown("Short", title);
  const SWP as_text = box_shown(title, "Box");
  EXPECT_GT(as_title.cx, as_text.cx);
}

std::string many_lines() {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxes,
    ::testing::Values(
        box_case{"Question", "Are you sure you want to quit?", MB_YESNO | MB_QUERY, true, 2},
        box_case{"Warning", "Unable to open File D:\\gone.zns", MB_OK | MB_WARNING, true, 1},
        box_case{"Plain", "Done", MB_OK, false, 1},
        box_case{"LongName", "Unable to open File D:\\" + std::string(1200, 'x') + ".zns", MB_OK | MB_WARNING,
                 true, 1},
        box_case{"LongWords", std::string(300, 'y') + " " + std::string(40, 'z') + " end",
                 MB_YESNOCANCEL | MB_QUERY, true, 3},
        box_case{"ManyLines", many_lines(), MB_OK | MB_ERROR, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
