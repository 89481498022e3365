// Hooks through which tests (and the screenshot fixture) drive the window
// layer: scripted answers for message boxes and file dialogs, the clock,
// user input turned into the same PM messages the real widgets produce,
// and logs of what was shown.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "pm/pmwin.h"

namespace zpm::test {

// Chooses the headless model whatever the environment says; takes effect
// at the next WinCreateMsgQueue.
void use_headless(bool on = true);
// true while the headless model is in use.
bool headless();

// Moves the layer's clock on by `ms`. Headless it moves only so; with a
// display it is real time plus every advance.
void advance_clock(ULONG ms);

// Dispatches every waiting message and every due timer without waiting;
// returns how many were dispatched. A WM_QUIT found is kept for WinGetMsg.
int pump();

// Answers for the next message boxes / file dialogs, in order. A box with
// no answer waiting is shown on the display, or headless gets MBID_ERROR.
void answer_message_boxes(std::vector<ULONG> answers);
struct file_answer {
  LONG result = DID_CANCEL;  // DID_OK or DID_CANCEL
  std::string full_file;     // DOS form, code page 850
};
void answer_file_dialogs(std::vector<file_answer> answers);

struct message_box_record {
  std::string text, title;  // code page 850
  ULONG style = 0;
  ULONG answer = 0;
  std::vector<std::string> buttons;  // the labels shown, code page 850
};
struct file_dialog_record {
  ULONG fl = 0;
  std::string title, ok_button, initial_file;
  LONG result = 0;
  std::string directory;  // where it started: drive and directory, DOS form
};
struct help_record {
  std::string kind;  // "panel", "extended", "contents"
  USHORT panel = 0;  // 0 for contents
  std::string window_title, panel_title;
};
const std::vector<message_box_record>& message_boxes();
const std::vector<file_dialog_record>& file_dialogs();
const std::vector<help_record>& help_requests();
// Things that went wrong without a caller to tell, e.g. a modal dialog
// that waited for input no script gave (it ends with DID_ERROR).
const std::vector<std::string>& problems();
void clear_logs();

// Runs action once, the next time a modal dialog with this id (0: the
// program's own message loop) waits for input. Actions run in order.
// A message box shown on the display is a dialog with message_box_id.
constexpr ULONG message_box_id = 0xFFFE;
// The file dialog shown when no answer waits is a dialog with this id.
constexpr ULONG file_dialog_id = 0xFFFD;
void when_dialog(ULONG dialog_id, std::function<void(HWND dialog)> action);

// User input, as PM messages.
void click(HWND control);                       // push, check or radio button
void click(HWND dialog, ULONG id);
// A mouse click on the control's widget as the display delivers it (press,
// the event loop running, release); headless the same as click.
void press(HWND control);
void type_text(HWND control, std::string_view cp850);  // replaces the field's text
// WM_CHAR to the window; flags adds KC_CTRL, KC_SHIFT or KC_ALT.
void key(HWND window, USHORT virtual_key, USHORT flags = 0);
// A key typed on the keyboard, to whatever has the keyboard focus: on the
// display through its own event dispatch (a list's keys, a notebook's,
// the dialog's Tab, Enter and Escape alike), headless WM_CHAR to the focus
// window. When the key drops a list, `in_list` is typed into that list:
// on the display once it holds the keyboard, headless right after.
void type_key(USHORT virtual_key, USHORT flags = 0, std::vector<USHORT> in_list = {});
// The control with the keyboard focus: on the display the one whose
// widget has it, headless the focus window.
HWND keyboard_focus();
void select_item(HWND list, SHORT index, bool selected = true);
// A double click on a list box's line: it is selected, then LN_ENTER.
void enter_item(HWND list, SHORT index);
void spin(HWND spin_button, int steps);         // arrow presses, then end of spin
void choose_menu(HWND frame, USHORT id);
void turn_to_page(HWND notebook, ULONG page_id);
// The id of the notebook's page `number` in page order (1 the first); 0
// when it has fewer pages.
ULONG nth_page_id(HWND notebook, int number);
void leave_field(HWND control);                 // the input focus moves on
void close_window(HWND frame);                  // the close of the system menu

std::vector<SWCNTRL> switch_entries();

// Where a top-level window lies on the display, its menu and title bar
// included (pixels, top-left origin); nullopt headless or when not shown.
struct screen_area {
  int x = 0, y = 0, width = 0, height = 0;
};
std::optional<screen_area> shown_area(HWND frame);

// Writes the whole screen (other programs' windows too) to a PNG file;
// false headless.
bool screenshot_screen(const std::string& png_path);

// The controls in a window (and its pages) whose widget on the display is
// too narrow for its text, one line each: "id 1214: ..."; empty when every
// text is whole, and headless.
std::vector<std::string> cut_texts(HWND window);

// Writes what the window shows on the display to a PNG file; false
// headless or when the window is not shown.
bool screenshot(HWND frame, const std::string& png_path);

// A picture written by screenshot, read back so a test can tell that it
// has the window's size and is not blank.
struct picture_summary {
  int width = 0, height = 0;
  std::size_t colours = 0;  // distinct RGB values
};
// nullopt when the file is missing, damaged or not 8-bit RGB.
std::optional<picture_summary> read_screenshot(const std::string& png_path);

}  // namespace zpm::test
