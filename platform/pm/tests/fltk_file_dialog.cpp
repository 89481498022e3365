// The file dialog in a real window (run under xvfb-run): names are shown
// and typed as the file system holds them (UTF-8), and a double click on
// a file opens it.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include "display_keys.h"
// After gtest: X11 defines None, which gtest uses as a name.
#include <FL/Fl_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>
#include "display_session.h"
#include "os2base/drives.h"

namespace {

namespace fs = std::filesystem;

const std::string anger = "\xC3\x84rger.jpg";   // made on Linux: UTF-8
const std::string evil = "\xC3\x9C" "bel.jpg";  // typed
const std::string paintings = "\xC3\x96lgem\xC3\xA4lde";  // a folder
const std::string still_life = "Stillleben.jpg";            // in it

// The widgets of a shown window of the given type, in order.
template <class W>
void widgets_of(Fl_Group* g, std::vector<W*>& out) {
  for (int i = 0; i < g->children(); ++i) {
    if (auto* w = dynamic_cast<W*>(g->child(i))) out.push_back(w);
    if (Fl_Group* sub = g->child(i)->as_group()) widgets_of(sub, out);
  }
}

class FileDialog : public display_session<> {
 protected:
  void SetUp() override {
    display_session::SetUp();
    root_ = fs::temp_directory_path() / ("zpm_fltk_files_" + std::to_string(::getpid()));
    fs::create_directories(root_);
    std::ofstream(root_ / anger) << "x";
    fs::create_directories(root_ / paintings);
    std::ofstream(root_ / paintings / still_life) << "x";
    dos_root_ = os2::to_dos(root_.string());
  }
  void TearDown() override { fs::remove_all(root_); }
  // Runs the open dialog on the root; user works on its window.
  std::string ask(std::function<void(HWND, Fl_Window*)> user) {
    FILEDLG fd{};
    fd.cbSize = sizeof fd;
    fd.fl = FDS_CENTER | FDS_OPEN_DIALOG;
    char title[] = "Select JPEG-File";
    fd.pszTitle = title;
    std::snprintf(fd.szFullFile, sizeof fd.szFullFile, "%s\\*.jpg", dos_root_.c_str());
    zpm::test::when_dialog(zpm::test::file_dialog_id, [&](HWND d) {
      settle();
      user(d, zpm::fltk::top_window(d));
    });
    WinFileDlg(HWND_DESKTOP, 0, &fd);
    return fd.lReturn == DID_OK ? std::string(fd.szFullFile) : std::string("(cancelled)");
  }
  fs::path root_;
  std::string dos_root_;
};

TEST_F(FileDialog, NamesAreShownAndTypedInTheFileSystemsBytes) {
  std::string listed, field;
  const std::string answer = ask([&](HWND d, Fl_Window* win) {
    std::vector<Fl_Browser*> lists;
    widgets_of(win, lists);
    std::vector<Fl_Input*> fields;
    widgets_of(win, fields);
    ASSERT_EQ(lists.size(), 2u);  // directories, files
    ASSERT_GE(lists[1]->size(), 1);
    listed = lists[1]->text(1);
    ASSERT_FALSE(fields.empty());
    fields[0]->value(evil.c_str());  // as typed: the widget's callback hands it on
    fields[0]->do_callback();
    field = fields[0]->value();
    zpm::test::press(WinWindowFromID(d, DID_OK));
  });
  EXPECT_EQ(listed, anger);
  EXPECT_EQ(field, evil);
  EXPECT_EQ(answer, dos_root_ + "\\" + evil);
}

TEST_F(FileDialog, DoubleClickOnAFileOpensIt) {
  const std::string answer = ask([&](HWND d, Fl_Window* win) {
    std::vector<Fl_Browser*> lists;
    widgets_of(win, lists);
    ASSERT_EQ(lists.size(), 2u);
    Fl_Browser* files = lists[1];
    fl_font(files->textfont(), files->textsize());
    const int x = files->x() + files->w() / 2, y = files->y() + Fl::box_dy(files->box()) + fl_height() / 2;
    zpm::fltk::left_click(win, x, y);
    Fl::e_clicks = 1;
    zpm::fltk::left_click(win, x, y);
    Fl::e_clicks = 0;
    settle();
    if (WinIsWindow(0, d) && WinIsWindowVisible(d))  // not opened: end the dialog
      WinPostMsg(d, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  });
  EXPECT_EQ(answer, dos_root_ + "\\" + anger);
}

// Enter or Space on a folder of the directory list opens it (Down picks
// the first line of a list with nothing selected); Enter on a file is the
// answer.
TEST_F(FileDialog, KeysOpenAFolderAndPickItsOnlyFile) {
  for (const int opening : {int{FL_Enter}, int{' '}}) {
    SCOPED_TRACE(opening);
    std::string in_folder;
    const std::string answer = ask([&](HWND d, Fl_Window*) {
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(d, 261));  // the directories
      settle();
      press_key(FL_Down);  // ".."
      press_key(FL_Down);
      press_key(opening, 0, opening == ' ' ? " " : "\r");
      char dir[260] = "";
      WinQueryDlgItemText(d, 259, sizeof dir, dir);
      in_folder = dir;
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(d, 262));  // the files
      settle();
      press_key(FL_Down);
      press_key(FL_Enter, 0, "\r");
      if (WinIsWindow(0, d) && WinIsWindowVisible(d))  // not chosen: end the dialog
        WinPostMsg(d, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    });
    EXPECT_EQ(in_folder, dos_root_ + "\\" + paintings);
    EXPECT_EQ(answer, dos_root_ + "\\" + paintings + "\\" + still_life);
  }
}

}  // namespace
