// The seam through which something outside the program stands in for the
// user: answers for message boxes and file dialogs, actions while a modal
// dialog waits, and a record of what was shown. The tests' hooks library
// (libzpm_testhooks.so) installs one; a program runs without any, and its
// boxes and dialogs wait for the display.
#pragma once
#include <string>
#include <vector>
#include "pm/pmwin.h"

namespace zpm {

// Ids of the dialogs the layer builds itself, for actions to wait on.
constexpr USHORT message_box_dialog_id = 0xFFFE;
constexpr USHORT file_dialog_dialog_id = 0xFFFD;

class session_script {
 public:
  virtual ~session_script() = default;
  // Whether the headless model is chosen whatever the environment says.
  virtual bool forced_headless() = 0;
  // The next scripted answer; false when none waits.
  virtual bool take_message_box_answer(ULONG& answer) = 0;
  virtual bool take_file_answer(LONG& result, std::string& file) = 0;
  // Runs the next action waiting for this modal dialog (0: the program's
  // own loop); false when none waits.
  virtual bool run_dialog_action(HWND modal) = 0;
  virtual void message_box_shown(std::string text, std::string title, ULONG style, ULONG answer,
                                 std::vector<std::string> buttons) = 0;
  virtual void file_dialog_shown(ULONG fl, std::string title, std::string ok, std::string initial,
                                 LONG result, std::string directory) = 0;
  virtual void help_shown(std::string kind, USHORT panel, std::string window_title,
                          std::string panel_title) = 0;
  // Something went wrong with no caller to tell.
  virtual void problem(std::string what) = 0;
};

// Installs the script (nullptr: none).
void set_session_script(session_script* script);

// The program's switch list entries that are still there.
std::vector<SWCNTRL> live_switch_entries();

// The layer's clock in milliseconds, and moving it on (timers fall due by it).
void advance_layer_clock(ULONG ms);

// Dispatches every waiting message and due timer without waiting; returns
// how many. A WM_QUIT found stays for WinGetMsg.
int dispatch_waiting();

}  // namespace zpm
