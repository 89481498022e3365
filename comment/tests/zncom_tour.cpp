// The comment editor's windows on a real display: the main window with a
// picture's comment, the unsaved-changes box, the select and save-as file
// dialogs, the settings and the product information, each photographed
// and checked (see gui_tour.h).
#include "cmt_res.h"
#include "comment_dialog.h"
#include "gui_tour.h"
#include "jpeg_fixture.h"
#include "pm/testhooks.h"
#include "zncom_install.h"
#include "zncom_main.h"
#include "zncom_values.h"

// Walks the running editor through its windows by queuing one step for each wait of its message
// loop, then starts it on a prepared picture. A step first registers the handler for the dialog it
// expects and then posts the menu command that opens it. The handler reports the window and closes
// it again, so that the loop can go on to the next step. The last step posts WM_QUIT, and the
// editor's return value goes into the report.
int main(int argc, char** argv) {
  // A result of 0 or more is already the exit code; a negative one means this process carries on
  // with the tour itself.
  if (int code = tour::run_in_language(argc, argv); code >= 0) return code;
  tour::report report("zncom", argc, argv);
  zt::temp_dir dir;
  if (!install_comment_editor(dir)) return 2;
  const std::string picture = dir / "sunset.jpg";
  zt::write_bytes(picture, jpeg_fixture::picture("CREATOR: ZNCom 3.50\r\nSunset over the harbour\r\n"
                                                 "M\x81hle am Hafen"));
  zt::write_bytes(dir / "harbour.jpg", jpeg_fixture::picture("Harbour"));

  auto main = [] { return zncom().main_dialog; };
  auto menu = [&](USHORT id) { WinPostMsg(main(), WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE)); };
  zpm::test::when_dialog(0, [&](HWND) {
    report.window(main(), "main");
    // The typed text differs from the picture's comment, so the select command below meets the
    // unsaved-changes box before the file dialog.
    zpm::test::type_text(WinWindowFromID(main(), 102), "Sunset over the harbour, changed");
    zpm::test::when_dialog(zpm::test::message_box_id, [&](HWND box) {
      report.window(box, "changed_box", main());
      // Answering No lets the select command go on to its file dialog without saving.
      zpm::test::press(WinWindowFromID(box, MBID_NO));
    });
    zpm::test::when_dialog(zpm::test::file_dialog_id, [&](HWND d) {
      report.window(d, "select_file", main());
      char ok[32] = "";
      WinQueryWindowText(WinWindowFromID(d, DID_OK), sizeof ok, ok);
      // \x84 is the a-umlaut in the OS/2 code page. A German run passes with either wording, any
      // other run only with "Select".
      if (std::string(ok) != (report.german() ? "Ausw\x84hlen" : "Select") && std::string(ok) != "Select")
        report.fault(std::string("select_file: OK button reads ") + ok);
      zpm::test::press(WinWindowFromID(d, DID_CANCEL));
    });
    menu(cmd_select);
  });
  zpm::test::when_dialog(0, [&](HWND) {
    zpm::test::when_dialog(zpm::test::file_dialog_id, [&](HWND d) {
      report.window(d, "save_as", main());
      zpm::test::press(WinWindowFromID(d, DID_CANCEL));
    });
    menu(cmd_save_as);
  });
  zpm::test::when_dialog(0, [&](HWND) {
    zpm::test::when_dialog(CMT_DLG_SETTINGS, [&](HWND d) {
      report.window(d, "settings", main());
      zpm::test::press(WinWindowFromID(d, DID_CANCEL));
    });
    menu(cmd_preferences);
  });
  zpm::test::when_dialog(0, [&](HWND) {
    zpm::test::when_dialog(CMT_DLG_PRODINFO, [&](HWND d) {
      report.window(d, "about", main());
      zpm::test::press(WinWindowFromID(d, DID_OK));
    });
    menu(cmd_about);
  });
  zpm::test::when_dialog(0, [&](HWND) { WinPostMsg(main(), WM_QUIT, MPVOID, MPVOID); });
  char* args[] = {argv[0], const_cast<char*>(picture.c_str()), nullptr};
  return report.finish(zncom_main(2, args), 1);
}
