// The editor's keyboard, in English or German (arguments as the tours':
// eng|deu and a directory), on a real display (run under xvfb-run) or on
// the window model (ZPM_HEADLESS=1): the level box of page 7 drops its list
// at the level it shows and steps on from there, the keyboard stays on the
// box when the list closes, and Tab goes through the page in the order it
// shows its controls and passes the logo of the main window by.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bbs_tree.h"
#include "editor_state.h"
#include "gui_tour.h"
#include "pm/testhooks.h"
#include "stp_res.h"
#include "znsetup_main.h"

namespace {

std::vector<std::string> faults;

void expect(bool holds, const std::string& what) {
  if (!holds) faults.push_back(what);
}

std::string text_of(HWND window) {
  char buffer[256] = "";
  WinQueryWindowText(window, sizeof buffer, buffer);
  return buffer;
}

std::string tab_text(HWND notebook, int page) {
  char buffer[64] = "";
  BOOKTEXT text = {buffer, sizeof buffer};
  WinSendMsg(notebook, BKM_QUERYTABTEXT, MPFROMLONG(zpm::test::nth_page_id(notebook, page)), MPFROMP(&text));
  return buffer;
}

std::string stored_level(const zt::bbs_tree& tree) {
  char value[32] = "";
  ULONG size = sizeof value;
  HINI ini = PrfOpenProfile(0, tree.ini_path().c_str());
  if (!ini || !PrfQueryProfileData(ini, "ZARNO", "IG-LEVEL", value, &size)) size = 0;
  if (ini) PrfCloseProfile(ini);
  return std::string(value, size);
}

std::string id_of(HWND window) { return window ? std::to_string(WinQueryWindowUShort(window, QWS_ID)) : "none"; }

// The level box by keys; after each step the box shows `shown`, its list
// is closed and the keyboard is still on it.
void level_by_keys(HWND page, const zt::bbs_tree& tree) {
  const HWND level = WinWindowFromID(page, STP_P7_LEVEL);
  WinSetFocus(HWND_DESKTOP, level);
  zpm::test::pump();
  struct step {
    const char* what;
    USHORT vk, flags;
    std::vector<USHORT> in_list;
    const char* shown;
  };
  const step steps[] = {
      {"F4, Down, Enter", VK_F4, 0, {VK_DOWN, VK_ENTER}, "HIDDEN"},
      {"Up", VK_UP, 0, {}, "SYSOP"},
      {"Alt+Down, Up, Enter", VK_DOWN, KC_ALT, {VK_UP, VK_ENTER}, "ASSTSYSOP"},
      {"F4, Escape", VK_F4, 0, {VK_ESC}, "ASSTSYSOP"},
  };
  for (const step& s : steps) {
    zpm::test::type_key(s.vk, s.flags, s.in_list);
    zpm::test::pump();
    expect(text_of(level) == s.shown, std::string(s.what) + ": the box shows " + text_of(level) + ", not " + s.shown);
    expect(WinSendMsg(level, CBM_ISLISTSHOWING, MPVOID, MPVOID) == nullptr, std::string(s.what) + ": the list stays open");
    const HWND focus = zpm::test::keyboard_focus();
    expect(focus == level, std::string(s.what) + ": the keyboard went from the box to control " + id_of(focus));
    if (s.shown == std::string("HIDDEN")) {
      WinSendMsg(editor().main_window, WM_COMMAND, MPFROMSHORT(STP_MAIN_SAVE), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
      expect(stored_level(tree) == std::string("HIDDEN\0", 7), "Save after F4, Down, Enter did not store HIDDEN");
    }
  }
}

// From `from`, Tab through `order` and Shift+Tab back.
void tabs(HWND dialog, USHORT from, const std::vector<USHORT>& order, const std::string& where) {
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, from));
  zpm::test::pump();
  std::vector<USHORT> there = {from};
  there.insert(there.end(), order.begin(), order.end());
  std::vector<std::pair<USHORT, USHORT>> steps;  // key, control reached
  for (std::size_t i = 1; i < there.size(); ++i) steps.push_back({VK_TAB, there[i]});
  for (std::size_t i = there.size() - 1; i-- > 0;) steps.push_back({VK_BACKTAB, there[i]});
  USHORT at = from;
  for (const auto& [vk, next] : steps) {
    zpm::test::type_key(vk);
    const HWND focus = zpm::test::keyboard_focus();
    if (focus != WinWindowFromID(dialog, next)) {
      faults.push_back(where + ": " + (vk == VK_TAB ? "Tab" : "Shift+Tab") + " from " + std::to_string(at) +
                       " went to " + id_of(focus) + ", not " + std::to_string(next));
      return;
    }
    at = next;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (int code = tour::run_in_language(argc, argv); code >= 0) return code;
  const bool german = std::string(argv[1]) == "deu";
  zt::bbs_tree tree;
  if (!tree.write()) return 2;
  setenv("USER_INI", tree.user_ini_path().c_str(), 1);
  setenv("ZARNO_DRIVE_D", tree.root().c_str(), 1);

  zpm::test::when_dialog(0, [&](HWND) {
    const HWND main = editor().main_window, page = editor().pages[7];
    zpm::test::turn_to_page(editor().notebook, zpm::test::nth_page_id(editor().notebook, 7));
    zpm::test::pump();
    expect(tab_text(editor().notebook, 7) == (german ? "Diverses 2" : "Misc 2"), "not the language asked for");
    level_by_keys(page, tree);
    tabs(page, STP_ID_CHOOSE,
         {STP_P7_LEVEL, STP_P7_SEPARATOR, STP_P7_MULTILINE, STP_P7_START, STP_P7_TMPDIR, STP_ID_HELP}, "page 7");
    tabs(main, STP_MAIN_SAVE, {STP_ID_HELP, STP_MAIN_QUIT}, "main window");
    WinSendMsg(main, WM_COMMAND, MPFROMSHORT(STP_MAIN_SAVE), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    expect(stored_level(tree) == std::string("ASSTSYSOP\0", 10), "the last Save did not store ASSTSYSOP");
    WinPostMsg(main, WM_QUIT, MPVOID, MPVOID);
  });
  const int code = znsetup_main();
  for (const std::string& f : faults) std::printf("fault: %s\n", f.c_str());
  std::printf("editor ended with %d, %zu faults\n", code, faults.size());
  return code == 1 && faults.empty() ? 0 : 1;
}
