// The real znsetup program started as a process: its start-up failures and
// a run that ends when nothing is left to do.
#include <gtest/gtest.h>

#include "bbs_tree.h"
#include "program_run.h"

namespace {

std::string znsetup_path() { return zt::built_program_dir() + "/znsetup"; }

TEST(editor_start, WithoutInstdirTheEditorEndsWithFiveAndItsText) {
  zt::temp_dir dir;
  zt::run_setup setup;
  setup.env["USER_INI"] = dir / "user.ini";
  setup.env["ZPM_HEADLESS"] = "1";
  zt::run_output r = zt::run_program({znsetup_path()}, setup);
  EXPECT_EQ(r.exit_code, 5);
  // Both failing starts end with 5, so the text and the stream it arrives on tell them apart:
  // standard output here, standard error for the message queue.
  EXPECT_EQ(r.out, "Error: ZARNO not installed correctly !!\n       Please run ZNINST again !!\n");
  EXPECT_FALSE(zt::file_exists(dir / "ZARNO.INI"));
}

TEST(editor_start, WithoutDisplayTheMessageQueueFails) {
  zt::bbs_tree tree;
  ASSERT_TRUE(tree.write());
  zt::run_setup setup = tree.setup();
  setup.env["DISPLAY"] = std::nullopt;
  setup.env["WAYLAND_DISPLAY"] = std::nullopt;
  // Headless mode has to be off too, or the missing display would not matter to the editor.
  setup.env["ZPM_HEADLESS"] = std::nullopt;
  zt::run_output r = zt::run_program({znsetup_path()}, setup);
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_EQ(r.err, "Can't create messagequeue !!\n");
}

TEST(editor_start, HeadlessRunOnACompleteProfileEndsNormallyAndWritesNothing) {
  zt::bbs_tree tree;
  ASSERT_TRUE(tree.write());
  // Taken after write() and before the start, so a difference can only come from the run itself.
  const std::string before = zt::read_bytes(tree.ini_path());
  zt::run_setup setup = tree.setup();
  setup.env["ZPM_HEADLESS"] = "1";
  zt::run_output r = zt::run_program({znsetup_path()}, setup);
  // A normal end is status 1, not 0; the program's output is added to the message if the check
  // fails.
  EXPECT_EQ(r.exit_code, 1) << r.out << r.err;
  EXPECT_EQ(zt::read_bytes(tree.ini_path()), before);
}

}  // namespace
