// The file dialog the layer builds when no scripted answer waits, driven
// headlessly on a real directory: the name field starts with the preset,
// a typed name is the answer, a mask filters the files, a directory's name
// changes into it, a file picked from the list fills the name field.
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include "headless_session.h"
#include "os2base/drives.h"

namespace {

namespace fs = std::filesystem;

class file_dialog_test : public headless_session {
 protected:
  void SetUp() override {
    headless_session::SetUp();
    // A directory of its own: ctest runs the cases of this fixture side by
    // side, and a shared name let one case delete another's files.
    std::string made = (fs::temp_directory_path() / "zpm_files_XXXXXX").string();
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    root_ = made;
    fs::create_directories(root_ / "sub");
    for (const char* name : {"nightly.zns", "weekly.zns", "notes.txt", "sub/inner.zns"})
      std::ofstream(root_ / name) << "x";
    dos_root_ = os2::to_dos(root_.string());
  }
  void TearDown() override {
    fs::remove_all(root_);
    headless_session::TearDown();
  }
  // Lines of a list box of the dialog.
  static std::vector<std::string> lines(HWND d, USHORT id) {
    std::vector<std::string> out;
    SHORT n = SHORT1FROMMR(WinSendDlgItemMsg(d, id, LM_QUERYITEMCOUNT, MPVOID, MPVOID));
    for (SHORT i = 0; i < n; ++i) {
      char text[260] = "";
      WinSendDlgItemMsg(d, id, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof text), MPFROMP(text));
      out.push_back(text);
    }
    return out;
  }
  std::string ask(const std::string& preset, std::function<void(HWND)> user, ULONG kind = FDS_OPEN_DIALOG) {
    FILEDLG fd{};
    fd.cbSize = sizeof fd;
    fd.fl = FDS_CENTER | FDS_HELPBUTTON | kind;
    char title[] = "Load";
    char ok[] = "Select";
    fd.pszTitle = title;
    fd.pszOKButton = ok;
    std::snprintf(fd.szFullFile, sizeof fd.szFullFile, "%s", preset.c_str());
    zpm::test::when_dialog(zpm::test::file_dialog_id, user);
    WinFileDlg(HWND_DESKTOP, 0, &fd);
    return fd.lReturn == DID_OK ? std::string(fd.szFullFile) : std::string("(cancelled)");
  }

  fs::path root_;
  std::string dos_root_;
};

constexpr USHORT id_name = 258, id_directories = 261, id_files = 262;

TEST_F(file_dialog_test, NameFieldStartsWithTheMaskAndATypedNameIsTheAnswer) {
  std::string shown, ok_label;
  std::vector<std::string> files, dirs;
  const std::string answer = ask(dos_root_ + "\\*.zns", [&](HWND d) {
    shown = text(item(d, id_name));
    ok_label = text(item(d, DID_OK));
    files = lines(d, id_files);
    dirs = lines(d, id_directories);
    zpm::test::type_text(item(d, id_name), "t");
    zpm::test::type_text(item(d, id_name), "te");
    zpm::test::click(d, DID_OK);
  });
  EXPECT_EQ(shown, "*.zns");
  EXPECT_EQ(ok_label, "Select");
  EXPECT_EQ(files, (std::vector<std::string>{"nightly.zns", "weekly.zns"}));
  EXPECT_EQ(dirs, (std::vector<std::string>{"..", "sub"}));
  EXPECT_EQ(answer, dos_root_ + "\\te");
}

TEST_F(file_dialog_test, MasksDirectoriesAndPickedFiles) {
  struct row {
    const char* what;
    std::vector<std::string> typed;  // each confirmed with OK
    bool pick_first_file;
    std::string answer;  // below the root
  };
  const row rows[] = {
      {"a mask filters the list", {"*.txt"}, true, "\\notes.txt"},
      {"a directory is entered", {"sub"}, true, "\\sub\\inner.zns"},
      {"a directory and a name at once", {"sub\\new.zns"}, false, "\\sub\\new.zns"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string answer = ask(dos_root_ + "\\*.zns", [&](HWND d) {
      for (const std::string& t : r.typed) {
        zpm::test::type_text(item(d, id_name), t);
        if (&t != &r.typed.back() || r.pick_first_file) {
          zpm::test::click(d, DID_OK);
          zpm::test::pump();
        }
      }
      if (r.pick_first_file) zpm::test::select_item(item(d, id_files), 0);
      zpm::test::click(d, DID_OK);
    });
    EXPECT_EQ(answer, dos_root_ + r.answer);
  }
}

// A double click on a directory changes into it, on a file opens it.
TEST_F(file_dialog_test, DoubleClickEntersADirectoryAndOpensAFile) {
  std::vector<std::string> inside;
  const std::string answer = ask(dos_root_ + "\\*.zns", [&](HWND d) {
    zpm::test::enter_item(item(d, id_directories), 1);  // "sub"
    zpm::test::pump();
    inside = lines(d, id_files);
    zpm::test::enter_item(item(d, id_files), 0);
  });
  EXPECT_TRUE(zpm::test::problems().empty());
  EXPECT_EQ(inside, (std::vector<std::string>{"inner.zns"}));
  EXPECT_EQ(answer, dos_root_ + "\\sub\\inner.zns");
}

// By keyboard: Down picks the first line of a list with nothing selected,
// Enter or Space on a folder opens it, Enter in the file list or the name
// field is the answer. Keys go where the input focus is.
TEST_F(file_dialog_test, KeysOpenFoldersAndPickFiles) {
  struct step {
    USHORT to;  // the control with the focus
    std::vector<USHORT> keys;
  };
  struct row {
    const char* what;
    std::vector<step> steps;
    std::string answer;  // below the root
  };
  const row rows[] = {
      {"Enter on a folder opens it",
       {{id_directories, {VK_DOWN, VK_DOWN, VK_ENTER}}, {id_files, {VK_DOWN, VK_ENTER}}}, "\\sub\\inner.zns"},
      {"Space on a folder opens it",
       {{id_directories, {VK_END, VK_SPACE}}, {id_files, {VK_DOWN, VK_ENTER}}}, "\\sub\\inner.zns"},
      {"Enter on \"..\" goes up",
       {{id_directories, {VK_END, VK_ENTER, VK_HOME, VK_ENTER}}, {id_files, {VK_END, VK_ENTER}}}, "\\weekly.zns"},
      {"Enter in the name field presses Select", {{id_name, {VK_ENTER}}}, "\\mine.zns"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string answer = ask(dos_root_ + "\\mine.zns", [&](HWND d) {
      for (const step& s : r.steps) {
        WinSetFocus(HWND_DESKTOP, item(d, s.to));
        for (USHORT vk : s.keys) {
          zpm::test::key(WinQueryFocus(HWND_DESKTOP), vk);
          zpm::test::pump();
        }
      }
      if (WinIsWindowVisible(d)) zpm::test::click(d, DID_CANCEL);
    });
    EXPECT_EQ(answer, dos_root_ + r.answer);
  }
}

TEST_F(file_dialog_test, CancelGivesNoName) {
  EXPECT_EQ(ask(dos_root_ + "\\*.zns", [](HWND d) { zpm::test::click(d, DID_CANCEL); }), "(cancelled)");
}

}  // namespace
