/*
 * Checks the text, title and style of the fatal error box and the WM_QUIT posted after it.
 */
#include "pmsupport/pm_boxes.h"

#include "pm_test_session.h"
#include "znd_ad.h"

namespace {

class pm_boxes_test : public pm_test_session {};

TEST_F(pm_boxes_test, ConfigErrorBoxAddsTheClosingSentenceAndEndsTheMessageLoop) {
  char text[2048];
  get_errtxt(text, sizeof text, 11);  // TMPDIR
  cfg_fatal(1, WM_INITDLG, MPVOID, MPVOID, text);
  const auto& boxes = zpm::test::message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, std::string(text) + "\nTerminating program !!");
  EXPECT_NE(boxes[0].text.find("TMPDIR not defined"), std::string::npos);
  EXPECT_EQ(boxes[0].title, "Error");
  EXPECT_EQ(boxes[0].style, 0x20u);
  // quit_posted takes messages off the queue as it searches, so it can find a given WM_QUIT once.
  EXPECT_TRUE(quit_posted());
}

TEST_F(pm_boxes_test, OverlongTextIsCutAndTheSentenceStillShows) {
  const std::string text(5000, 'x');
  cfg_fatal(1, 0, MPVOID, MPVOID, text.c_str());
  const auto& boxes = zpm::test::message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // 2024 characters of the text plus the 23 of the closing sentence make 2047.
  EXPECT_EQ(boxes[0].text.size(), 2047u);
  EXPECT_EQ(boxes[0].text.substr(2047 - 23), "\nTerminating program !!");
}

}  // namespace
