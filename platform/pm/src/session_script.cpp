// The installed session script, if any, behind the model's calls.
#include "session_script.h"
#include "model.h"

namespace zpm {
namespace {
// Passes the layer's questions and log entries on to the one installed session_script, held in a
// plain pointer. With no script installed the questions answer false, which means nothing is
// scripted, and the log calls do nothing, so callers need no check of their own.
session_script* installed = nullptr;
}  // namespace

// Replaces the previous script without deleting it. Ownership stays with the caller, who has to
// keep the script alive until another call replaces it or passes nullptr.
void set_session_script(session_script* script) { installed = script; }

bool forced_headless() { return installed && installed->forced_headless(); }

// With no script the && stops before the call and answer stays untouched, so a caller may use it
// only after true.
bool take_message_box_answer(ULONG& answer) { return installed && installed->take_message_box_answer(answer); }

bool take_file_answer(LONG& result, std::string& file) {
  return installed && installed->take_file_answer(result, file);
}

bool run_dialog_script(HWND modal) { return installed && installed->run_dialog_action(modal); }

void log_message_box(std::string text, std::string title, ULONG style, ULONG answer,
                     std::vector<std::string> buttons) {
  if (installed) installed->message_box_shown(std::move(text), std::move(title), style, answer, std::move(buttons));
}

void log_file_dialog(ULONG fl, std::string title, std::string ok, std::string initial, LONG result,
                     std::string directory) {
  if (installed)
    installed->file_dialog_shown(fl, std::move(title), std::move(ok), std::move(initial), result,
                                 std::move(directory));
}

void log_help(std::string kind, USHORT panel, std::string window_title, std::string panel_title) {
  if (installed) installed->help_shown(std::move(kind), panel, std::move(window_title), std::move(panel_title));
}

void log_problem(std::string what) {
  if (installed) installed->problem(std::move(what));
}

}  // namespace zpm
