// The first start after an installation: the editor opens the template
// profile of the installation medium without a box and shows its values.
#include <filesystem>

#include "editor_session.h"
#include "stp_res.h"

namespace {

class editor_template : public editor_session {};

TEST_F(editor_template, FirstStartShowsTheTemplateWithoutAnError) {
  ASSERT_TRUE(tree->write());
  const std::string template_profile = std::string(ZARNO_BIN_DIR) + "/zarno.ini";
  ASSERT_TRUE(std::filesystem::exists(template_profile)) << "the build makes no template profile";
  std::filesystem::copy_file(template_profile, tree->ini_path(), std::filesystem::copy_options::overwrite_existing);
  zpm::test::answer_message_boxes({MBID_YES});  // "Do you really want to quit?"
  run_editor_on_disk([&](HWND main) {
    EXPECT_TRUE(zpm::test::message_boxes().empty());  // no "Broken configfile" at start
    EXPECT_EQ(text_of(control(1, STP_P1_SYSOP)), "Sysop");
    EXPECT_EQ(text_of(control(2, STP_P2_SYSFILE)), "C:\\srv\\bbs");
    EXPECT_EQ(text_of(control(2, STP_P2_ARCHIVER)), "zip -j -q");
    EXPECT_EQ(text_of(control(6, STP_P6_LEFT)), "[");
    EXPECT_EQ(text_of(control(7, STP_P7_LEVEL)), "SYSOP");
    EXPECT_EQ(text_of(control(7, STP_P7_START)), ">");
    zpm::test::click(main, STP_MAIN_QUIT);  // reads every page back: the template is what they show
    zpm::test::pump();
    EXPECT_EQ(changed_flag(), 0);
  });
  ASSERT_EQ(zpm::test::message_boxes().size(), 1u);  // only the question at Quit
}

}  // namespace
