// The viewer start and the preferences dialog, headless.
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "jpeg_fixture.h"
#include "os2base/drives.h"
#include "zncom_session.h"

namespace {

// Drives the editor's menu and dialogs without a display and checks what reaches the viewer
// process, the profile and the message boxes. A test sets up profile keys and dialog handlers
// first, queues its menu choices with then(), and calls run(), which blocks until the queued
// quit() ends the editor. Expectations on stored values mostly follow run(), when the editor has
// finished writing.
constexpr USHORT cmd_quit = 105, cmd_view = 110, cmd_preferences = 111;
constexpr USHORT field_viewer = 4001, check_save_pos = 4009;

class zncom_viewer_prefs_test : public zncom_session {
 protected:
  std::string viewer_block(const std::string& command) {
    // The profile holds the command in a block of fixed size filled up with zeros, so comparisons
    // cover all 1000 bytes and would show leftovers of a longer old command.
    std::string block(1000, '\0');
    block.replace(0, command.size(), command);
    return block;
  }
  void quit() {
    // The answer has to be queued before the menu choice that raises the box.
    zpm::test::answer_message_boxes({MBID_YES});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  }
  // The viewer runs on its own; wait until it has written its file (the
  // bound, a minute, only ends a test whose viewer never came).
  static std::string wait_for_file(const std::string& path) {
    // The script creates the .done file after the record is complete, so waiting for it avoids
    // reading half an argument list.
    for (int i = 0; i < 3000 && !zt::file_exists(path + ".done"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return zt::read_bytes(path);
  }
};

TEST_F(zncom_viewer_prefs_test, ViewerGetsItsOptionsThenTheRealPathAsOneWord) {
  const std::string record = dir_ / "argv.txt";
  const std::string script = dir_ / "viewer.sh";
  // Prints one argument per line; a path split at its blank would show up as two lines.
  zt::write_bytes(script,
                  "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record +
                      "'\ntouch '" + record + ".done'\n");
  chmod(script.c_str(), 0755);
  set_zncom_key("VIEWER", viewer_block(script + " -f"));
  // Blanks, a quote and a semicolon in the name must reach the viewer as they are.
  const std::string pic = pics() + "/my pic;'x'.jpg";
  zt::write_bytes(pic, jpeg_fixture::picture("p"));
  then([&] {
    zpm::test::choose_menu(main_dialog(), cmd_view);
    quit();
  });
  EXPECT_EQ(run({pic}), 1);
  EXPECT_EQ(wait_for_file(record), "-f\n" + os2::to_linux(pic) + "\n");
  EXPECT_TRUE(boxes().size() == 1u);  // only quit_msg
}

TEST_F(zncom_viewer_prefs_test, ViewWithoutViewerSaysNoViewerIsSelected) {
  const std::string pic = pics() + "/a.jpg";
  zt::write_bytes(pic, jpeg_fixture::picture("p"));
  then([&] {
    // Answers are used in order: OK is for the missing-viewer box, and quit() then adds Yes for
    // its own.
    zpm::test::answer_message_boxes({MBID_OK});
    zpm::test::choose_menu(main_dialog(), cmd_view);
    quit();
  });
  EXPECT_EQ(run({pic}), 1);
  ASSERT_GE(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "No viewer selected !!\nPlease use config first !!");
  // The first start stored an empty VIEWER block.
  EXPECT_EQ(zncom_key("VIEWER"), viewer_block(""));
}

TEST_F(zncom_viewer_prefs_test, ViewerThatCannotStartShowsTheRunError) {
  // With COMSPEC naming a file that does not exist the start itself fails, and the box shows code
  // 2, the system's "file not found".
  setenv("COMSPEC", (dir_ / "no-such-shell").c_str(), 1);
  set_zncom_key("VIEWER", viewer_block("xv"));
  const std::string pic = pics() + "/a.jpg";
  zt::write_bytes(pic, jpeg_fixture::picture("p"));
  then([&] {
    zpm::test::answer_message_boxes({MBID_OK});
    zpm::test::choose_menu(main_dialog(), cmd_view);
    quit();
  });
  EXPECT_EQ(run({pic}), 1);
  // The variable belongs to the whole test process, so it is removed before the ASSERT below,
  // which could leave the test early.
  unsetenv("COMSPEC");
  ASSERT_GE(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Error executing xv !!\nErrorcode: 2 !!");
}

TEST_F(zncom_viewer_prefs_test, PreferencesOkStoresBothAtOnceAndSavePosZeroWritesNoPosition) {
  std::string shown_viewer;
  // Neither checked nor unchecked, so the expectation of 1 fails if the dialog never opened.
  USHORT shown_check = 9;
  zpm::test::when_dialog(500, [&](HWND dialog) {
    char text[1100] = "";
    WinQueryDlgItemText(dialog, field_viewer, sizeof text, text);
    shown_viewer = text;
    shown_check = WinQueryButtonCheckstate(dialog, check_save_pos);
    zpm::test::type_text(WinWindowFromID(dialog, field_viewer), "pictview -s");
    // The box starts checked, so one click turns it off, and OK stores zero.
    zpm::test::click(dialog, check_save_pos);
    zpm::test::click(dialog, DID_OK);
  });
  std::string viewer_after_ok;
  then([&] { zpm::test::choose_menu(main_dialog(), cmd_preferences); });
  // A separate step, run at a later wait when the preferences dialog has closed. Reading the key
  // before quit() shows that OK stored it, not the end of the program.
  then([&] {
    viewer_after_ok = zncom_key("VIEWER");
    quit();
  });
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(shown_viewer, "");
  EXPECT_EQ(shown_check, 1);  // Save_Pos absent means 1
  EXPECT_EQ(viewer_after_ok, viewer_block("pictview -s"));
  // Four zero bytes, the number 0 as a 32-bit value.
  EXPECT_EQ(zncom_key("Save_Pos"), std::string(4, '\0'));
  EXPECT_FALSE(has_zncom_key("WindowSize"));
}

TEST_F(zncom_viewer_prefs_test, PreferencesCancelChangesNothing) {
  set_zncom_key("VIEWER", viewer_block("old -x"));
  zpm::test::when_dialog(500, [&](HWND dialog) {
    zpm::test::type_text(WinWindowFromID(dialog, field_viewer), "new");
    zpm::test::click(dialog, check_save_pos);
    zpm::test::click(dialog, DID_CANCEL);
  });
  then([&] { zpm::test::choose_menu(main_dialog(), cmd_preferences); });
  then([&] { quit(); });
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(zncom_key("VIEWER"), viewer_block("old -x"));
  EXPECT_FALSE(has_zncom_key("Save_Pos"));
  EXPECT_TRUE(has_zncom_key("WindowSize"));  // Save_Pos still 1 at quit
}

TEST_F(zncom_viewer_prefs_test, WindowPositionSavedAtQuitComesBackAtTheNextStart) {
  then([&] {
    // SWP_MOVE alone makes the call ignore the two zero sizes, so only the position changes.
    WinSetWindowPos(main_dialog(), NULLHANDLE, 33, 44, 0, 0, SWP_MOVE);
    quit();
  });
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(zncom_key("WindowSize").size(), 36u);
  EXPECT_EQ(zncom_key("RestoreValues").size(), 12u);
  SWP again{};
  // The second start uses the same profile, as SetUp does not run in between; the position is read
  // before anything moves the window.
  then([&] {
    WinQueryWindowPos(main_dialog(), &again);
    zpm::test::answer_message_boxes({MBID_NO});
    zpm::test::choose_menu(main_dialog(), cmd_quit);
  });
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(again.x, 33);
  EXPECT_EQ(again.y, 44);
}

TEST_F(zncom_viewer_prefs_test, MenuHelpAndProductInformation) {
  bool about_shown = false;
  zpm::test::when_dialog(300, [&](HWND about) {
    about_shown = true;
    zpm::test::click(about, DID_OK);
  });
  then([&] {
    zpm::test::choose_menu(main_dialog(), 306);
    zpm::test::choose_menu(main_dialog(), 3001);
    zpm::test::choose_menu(main_dialog(), 108);
  });
  then([&] { quit(); });
  EXPECT_EQ(run(), 1);
  EXPECT_TRUE(about_shown);
  // Exactly two requests: the first two menu choices ask for help, while the product information
  // adds none.
  ASSERT_EQ(zpm::test::help_requests().size(), 2u);
  EXPECT_EQ(zpm::test::help_requests()[0].kind, "extended");
  EXPECT_EQ(zpm::test::help_requests()[0].panel, 100);
  EXPECT_EQ(zpm::test::help_requests()[0].window_title, "VODuzaror - Help");
  EXPECT_EQ(zpm::test::help_requests()[1].kind, "contents");
}

}  // namespace
