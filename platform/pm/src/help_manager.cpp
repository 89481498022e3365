// The help manager: a help instance reads one help library and shows its
// panels in a window of its own; requests are also logged for tests.
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include "box_labels.h"
#include "help_file.h"
#include "help_window.h"
#include "model.h"

using namespace zpm;

namespace {

struct help_instance {
  std::string window_title;
  help_library library;
  const HELPTABLE* table = nullptr;
  HWND shown = 0;
};

std::map<HWND, help_instance>& instances() {
  static std::map<HWND, help_instance> m;
  return m;
}

// The extended-help panel of the active window, or of the nearest owner or
// parent that the help table names.
USHORT extended_panel(const help_instance& h) {
  for (HWND at = active_window(); at;) {
    window* w = find(at);
    if (!w || w->k == kind::desktop) break;
    for (const HELPTABLE* t = h.table; t && t->idAppWindow; ++t)
      if (t->idAppWindow == w->id) return t->idExtPanel;
    at = w->owner && w->owner != HWND_DESKTOP ? w->owner : w->parent;
  }
  return 0;
}

std::string upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// kind: "panel" and "extended" show the panel's text; "contents" lists the
// panels' titles by panel number, "index" alphabetically.
void show(HWND help, help_instance& h, const std::string& kind, USHORT panel) {
  help_view view;
  std::string title;
  if (kind == "contents" || kind == "index") {
    title = kind == "index" ? current_box_labels().index : current_box_labels().contents;
    for (auto& [id, p] : h.library.panels) view.entries.emplace_back(id, p.title);
    if (kind == "index")
      std::stable_sort(view.entries.begin(), view.entries.end(),
                       [](const auto& a, const auto& b) { return upper(a.second) < upper(b.second); });
  } else if (auto it = h.library.panels.find(panel); it != h.library.panels.end()) {
    title = it->second.title;
    view.text = it->second.text;
  }
  log_help(kind, panel, h.window_title, title);
  view.title = h.window_title + (title.empty() ? "" : " - " + title);
  // In front of the window that asked: a request from the help window
  // itself keeps the place of the window it replaces.
  HWND asked_by = active_window();
  if (window* old = find(h.shown)) {
    if (asked_by == old->hwnd) asked_by = old->in_front_of;
    WinDestroyWindow(h.shown);
  }
  h.shown = open_help_window(help, view, asked_by);
}

MRESULT EXPENTRY help_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) {
  auto it = instances().find(hwnd);
  if (it == instances().end()) return nullptr;
  help_instance& h = it->second;
  if (h.shown && !find(h.shown)) h.shown = 0;
  switch (msg) {
    case HM_DISPLAY_HELP: show(hwnd, h, "panel", SHORT1FROMMP(mp1)); return nullptr;
    case HM_EXT_HELP: show(hwnd, h, "extended", extended_panel(h)); return nullptr;
    case HM_HELP_CONTENTS: show(hwnd, h, "contents", 0); return nullptr;
    case HM_HELP_INDEX: show(hwnd, h, "index", 0); return nullptr;
    case HM_DISMISS_WINDOW:
      if (h.shown) WinDestroyWindow(h.shown);
      h.shown = 0;
      return nullptr;
    case HM_SET_HELP_WINDOW_TITLE:
      h.window_title = mp1 ? static_cast<const char*>(mp1) : "";
      return nullptr;
    default: return nullptr;
  }
}

}  // namespace

HWND WinCreateHelpInstance(HAB hab, PHELPINIT init) {
  if (!hab || !init) return 0;
  help_instance h;
  h.window_title = init->pszHelpWindowTitle ? init->pszHelpWindowTitle : "";
  std::string path = find_help_library(init->pszHelpLibraryName ? init->pszHelpLibraryName : "");
  if (path.empty() || !read_help_library(path, h.library)) {
    init->ulReturnCode = 0x1002;  // the library could not be opened
    return 0;
  }
  auto raw = reinterpret_cast<std::uintptr_t>(init->phtHelpTable);
  if ((raw >> 16) == 0xFFFF)
    h.table = find_help_table(init->hmodHelpTableModule, static_cast<ULONG>(raw & 0xFFFF));
  else
    h.table = init->phtHelpTable;
  if (!h.table) {
    init->ulReturnCode = 0x1003;  // the help table could not be loaded
    return 0;
  }
  window& w = create(kind::frame, HWND_OBJECT, 0, 0, 0);
  w.proc = help_proc;
  instances()[w.hwnd] = std::move(h);
  init->ulReturnCode = 0;
  return w.hwnd;
}

BOOL WinDestroyHelpInstance(HWND help) {
  auto it = instances().find(help);
  if (it == instances().end()) return FALSE;
  if (it->second.shown) WinDestroyWindow(it->second.shown);
  instances().erase(it);
  WinDestroyWindow(help);
  return TRUE;
}

BOOL WinAssociateHelpInstance(HWND help, HWND app) {
  window* w = find(app);
  if (!w || (help && !instances().count(help))) return FALSE;
  w->help_instance = help;
  return TRUE;
}

HWND WinQueryHelpInstance(HWND app) {
  for (window* w = find(app); w && w->k != kind::desktop; w = find(w->owner ? w->owner : w->parent))
    if (w->help_instance) return w->help_instance;
  return 0;
}
