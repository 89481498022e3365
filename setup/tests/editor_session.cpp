/*
 * Runs the editor inside the test process against a temporary BBS tree. SetUp points the
 * environment at a new tree, a test may then change the files, and one of the run methods queues
 * its script before entering znsetup_main, which returns only when the editor ends. The helpers
 * for controls read the editor's global state, so they belong inside the script. The stored
 * methods open the profile on disk, so they see only what has been written there.
 */
#include "editor_session.h"

#include <cstdlib>

#include "znsetup_main.h"

namespace {

const char* const tree_variables[] = {"USER_INI", "ZARNO_DRIVE_D", "TMP"};

}  // namespace

void editor_session::SetUp() {
  zpm::test::use_headless();
  zpm::test::clear_logs();
  tree = std::make_unique<zt::bbs_tree>();
  // Only variables that exist are saved; a name absent from the map tells TearDown to unset it,
  // while one set to an empty string comes back empty.
  for (const char* name : tree_variables)
    if (const char* value = std::getenv(name)) saved_env_[name] = value;
  ::setenv("USER_INI", tree->user_ini_path().c_str(), 1);
  ::setenv("ZARNO_DRIVE_D", tree->root().c_str(), 1);
  ::setenv("TMP", (*tree / "tmp").c_str(), 1);
}

void editor_session::TearDown() {
  zpm::test::clear_logs();
  for (const char* name : tree_variables) {
    auto it = saved_env_.find(name);
    if (it == saved_env_.end()) ::unsetenv(name);
    else ::setenv(name, it->second.c_str(), 1);
  }
  tree.reset();
}

int editor_session::run_editor(std::function<void(HWND)> script) {
  if (!tree->write()) {
    // ADD_FAILURE records the failure without returning, which a function with a result needs; the
    // ASSERT macros work only in void functions.
    ADD_FAILURE() << "cannot write the tree";
    return -1;
  }
  return run_editor_on_disk(std::move(script));
}

int editor_session::run_editor_on_disk(std::function<void(HWND)> script) {
  zpm::test::when_dialog(0, [script](HWND) {
    // The window handle is read when the hook runs, because the main window does not exist yet
    // when the hook is registered.
    script(editor().main_window);
    zpm::test::pump();
  });
  return znsetup_main();
}

HWND editor_session::control(int page, USHORT id) const {
  // The page number is the index itself, with no subtraction: page 7 is pages[7].
  return WinWindowFromID(editor().pages[static_cast<std::size_t>(page)], id);
}

std::string editor_session::text_of(HWND window) const {
  char buffer[4096] = "";
  WinQueryWindowText(window, sizeof buffer, buffer);
  return buffer;
}

void editor_session::type(int page, USHORT id, const std::string& text) const {
  zpm::test::type_text(control(page, id), text);
}

void editor_session::click(int page, USHORT id) const {
  zpm::test::click(control(page, id));
  zpm::test::pump();
}

void editor_session::click_main(USHORT id) const {
  zpm::test::click(editor().main_window, id);
  zpm::test::pump();
}

std::string editor_session::stored(const std::string& key) const { return stored("ZARNO", key); }

std::string editor_session::stored(const std::string& app, const std::string& key) const {
  HINI ini = PrfOpenProfile(0, (tree->root() + "/zarno/ZARNO.INI").c_str());
  // This value stays when the profile does not open as well as when the key is missing.
  std::string bytes = "<absent>";
  ULONG size = 0;
  if (ini && PrfQueryProfileSize(ini, app.c_str(), key.c_str(), &size)) {
    bytes.assign(size, '\0');
    ULONG got = size;
    if (!PrfQueryProfileData(ini, app.c_str(), key.c_str(), bytes.data(), &got)) bytes = "<unreadable>";
    bytes.resize(got);
  }
  if (ini) PrfCloseProfile(ini);
  return bytes;
}

std::string le_bytes(std::uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
  // The explicit length keeps zero bytes: 1 gives 01 00 00 00, where a plain C string would stop
  // after the first byte.
  return std::string(b, 4);
}
