// The hooks through which tests drive the window layer: scripted answers,
// logs and user input. Only the tests link this library.
#include <deque>
#include "../src/backend.h"
#include "../src/controls.h"
#include "../src/session_script.h"
#include "pm/testhooks.h"

namespace zpm {
namespace {

// Lets tests play the user and watch the window layer. Queued answers and actions are handed out
// by test_script when the layer asks, its logging methods fill the record lists, and the functions
// in zpm::test fill the queues, return the records and feed in clicks, keys and text. Both sides
// share the variables defined here. Answers go out in the order they were queued, so a test has to
// queue them before the box or dialog comes up. clear_logs empties the queues as well as the logs,
// but leaves headless_forced as it is.
bool headless_forced = false;
std::deque<ULONG> box_answers;
std::deque<test::file_answer> file_answers;
// A one-time action for the dialog with this id; run_dialog_action removes it from the queue when
// it runs.
struct dialog_action {
  ULONG id;
  std::function<void(HWND)> action;
};
std::deque<dialog_action> dialog_actions;
std::vector<test::message_box_record> boxes;
std::vector<test::file_dialog_record> files;
std::vector<test::help_record> helps;
std::vector<std::string> trouble;

// The script the layer consults: the queues and logs above.
class test_script : public session_script {
 public:
  bool forced_headless() override { return headless_forced; }
  bool take_message_box_answer(ULONG& answer) override {
    if (box_answers.empty()) return false;
    answer = box_answers.front();
    box_answers.pop_front();
    return true;
  }
  bool take_file_answer(LONG& result, std::string& file) override {
    if (file_answers.empty()) return false;
    result = file_answers.front().result;
    file = file_answers.front().full_file;
    file_answers.pop_front();
    return true;
  }
  bool run_dialog_action(HWND modal) override {
    window* w = find(modal);
    // A handle that finds no window gets an id beyond the 16-bit range of window ids, so it is not
    // mistaken for 0, the program's own loop.
    ULONG id = modal == 0 ? 0 : (w ? w->id : 0xFFFFFFFFu);
    for (auto it = dialog_actions.begin(); it != dialog_actions.end(); ++it) {
      if (it->id != id) continue;
      // Taken out of the queue before it runs. The action may call when_dialog, which would
      // invalidate the iterator, or start another modal loop, which would otherwise find the same
      // action again.
      auto action = std::move(it->action);
      dialog_actions.erase(it);
      action(modal);
      return true;
    }
    return false;
  }
  void message_box_shown(std::string text, std::string title, ULONG style, ULONG answer,
                         std::vector<std::string> buttons) override {
    boxes.push_back({std::move(text), std::move(title), style, answer, std::move(buttons)});
  }
  void file_dialog_shown(ULONG fl, std::string title, std::string ok, std::string initial, LONG result,
                         std::string directory) override {
    files.push_back({fl, std::move(title), std::move(ok), std::move(initial), result, std::move(directory)});
  }
  void help_shown(std::string kind, USHORT panel, std::string window_title, std::string panel_title) override {
    helps.push_back({std::move(kind), panel, std::move(window_title), std::move(panel_title)});
  }
  void problem(std::string what) override { trouble.push_back(std::move(what)); }
};

// Installed as soon as the library is loaded: a program under test may show
// a box before the test first calls in here.
struct installer {
  // The queues and logs are defined before this object, so they exist when the script is installed
  // and outlive it at unload.
  installer() { set_session_script(&script); }
  // The destructor body runs before the member script is destroyed, so the layer holds no pointer
  // to a dead object.
  ~installer() { set_session_script(nullptr); }
  test_script script;
} install_at_load;

}  // namespace

}  // namespace zpm

namespace zpm::test {

void use_headless(bool on) { headless_forced = on; }
void advance_clock(ULONG ms) { advance_layer_clock(ms); }
int pump() { return dispatch_waiting(); }
std::vector<SWCNTRL> switch_entries() { return live_switch_entries(); }
bool headless() { return !current_backend().is_display(); }

void answer_message_boxes(std::vector<ULONG> answers) {
  // Adds to the answers still waiting instead of replacing them.
  box_answers.insert(box_answers.end(), answers.begin(), answers.end());
}
void answer_file_dialogs(std::vector<file_answer> answers) {
  file_answers.insert(file_answers.end(), answers.begin(), answers.end());
}
// Gives the live log, not a copy: a reference to one record can dangle once another box is shown
// or clear_logs runs.
const std::vector<message_box_record>& message_boxes() { return boxes; }
const std::vector<file_dialog_record>& file_dialogs() { return files; }
const std::vector<help_record>& help_requests() { return helps; }
const std::vector<std::string>& problems() { return trouble; }
// Drops waiting answers and actions too, so calling it in the middle of a test means queueing them
// again.
void clear_logs() {
  boxes.clear();
  files.clear();
  helps.clear();
  trouble.clear();
  box_answers.clear();
  file_answers.clear();
  dialog_actions.clear();
}

void when_dialog(ULONG dialog_id, std::function<void(HWND)> action) {
  // Actions for the same id run in the order they were added, one for each time the layer asks.
  dialog_actions.push_back({dialog_id, std::move(action)});
}

void click(HWND control) {
  if (window* w = find(control)) user_click(*w);
}
void click(HWND dialog, ULONG id) { click(WinWindowFromID(dialog, id)); }

void press(HWND control) {
  // The backend gets the first try; false from it leads to the plain click.
  if (!current_backend().press(control)) click(control);
}

void type_text(HWND control, std::string_view cp850) {
  if (window* w = find(control)) user_type(*w, std::string(cp850));
}

void key(HWND hwnd, USHORT vk, USHORT flags) {
  // Sent straight to hwnd, whatever has the focus: repeat count 1, no scan code, and character
  // code 0 beside the virtual key.
  WinSendMsg(hwnd, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY | flags, 1, 0), MPFROM2SHORT(0, vk));
}

void type_key(USHORT vk, USHORT flags, std::vector<USHORT> in_list) {
  // True means the backend has dealt with the keys, those in in_list included, so nothing is sent
  // a second time.
  if (current_backend().type_key(vk, flags, in_list)) return;
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  key(focus, vk, flags);
  // Looked up after the key, because handling it may have opened the list or destroyed the window.
  window* w = find(focus);
  // The further keys are meant for an open list; if the combo box shows none, they are dropped.
  if (!w || w->k != kind::combo_box || !w->list_showing) return;
  for (USHORT in : in_list) key(focus, in);
}

HWND keyboard_focus() {
  // What the backend reports comes first; the layer's own focus is used when it reports none.
  const HWND shown = current_backend().keyboard_focus();
  return shown ? shown : WinQueryFocus(HWND_DESKTOP);
}

void select_item(HWND list, SHORT index, bool selected) {
  if (window* w = find(list)) user_select(*w, index, selected);
}

void enter_item(HWND list, SHORT index) {
  select_item(list, index, true);
  // Found afresh, since the program may have destroyed the list in answer to the selection.
  if (window* w = find(list)) user_enter(*w);
}

void spin(HWND spin_button, int steps) {
  if (window* w = find(spin_button)) user_spin(*w, steps);
}

void choose_menu(HWND frame, USHORT id) { choose_menu_item(frame, id); }

void turn_to_page(HWND notebook, ULONG page_id) {
  if (window* w = find(notebook)) user_turn_page(*w, page_id);
}

ULONG nth_page_id(HWND notebook, int number) {
  ULONG id = LONGFROMMR(WinSendMsg(notebook, BKM_QUERYPAGEID, MPVOID, MPFROM2SHORT(BKA_FIRST, 0)));
  // Counts from 1, so number 3 takes two steps from the first page. An id of 0 ends the walk
  // early, and 0 is returned if there are fewer pages.
  for (int n = 1; n < number && id; ++n)
    id = LONGFROMMR(WinSendMsg(notebook, BKM_QUERYPAGEID, MPFROMLONG(id), MPFROM2SHORT(BKA_NEXT, 0)));
  return id;
}

void leave_field(HWND control) {
  if (window* w = find(control)) user_leave(*w);
}

void close_window(HWND frame) {
  // Posted and not sent, so the frame gets it only when messages are dispatched, for instance by
  // pump.
  WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

namespace {

void collect_cut_texts(HWND hwnd, std::vector<std::string>& cut) {
  window* w = find(hwnd);
  // A hidden window ends the descent, which leaves out the pages of a notebook that are not on
  // top.
  if (!w || !is_visible_chain(*w)) return;
  std::string why = current_backend().cut_text(hwnd);
  if (!why.empty()) cut.push_back("id " + std::to_string(w->id) + ": " + why);
  // A notebook's page windows are its children too.
  for (HWND c : std::vector<HWND>(w->children)) collect_cut_texts(c, cut);
}

}  // namespace

std::vector<std::string> cut_texts(HWND hwnd) {
  current_backend().sync();
  std::vector<std::string> cut;
  collect_cut_texts(hwnd, cut);
  return cut;
}

std::optional<screen_area> shown_area(HWND frame) {
  current_backend().sync();
  screen_area a;
  // The backend fills the four fields; if it returns false they are not handed on.
  if (!current_backend().shown_area(frame, a.x, a.y, a.width, a.height)) return std::nullopt;
  return a;
}

bool screenshot_screen(const std::string& png_path) { return current_backend().screenshot_screen(png_path); }

bool screenshot(HWND frame, const std::string& png_path) {
  return current_backend().screenshot(frame, png_path);
}

}  // namespace zpm::test
