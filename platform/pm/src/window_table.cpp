// Window handles: a table from handle to window. Handles are never
// reused, so a stale handle finds nothing instead of another window.
#include <algorithm>
#include <map>
#include "backend.h"
#include "model.h"

namespace zpm {
namespace {

std::map<HWND, std::unique_ptr<window>>& table() {
  static std::map<HWND, std::unique_ptr<window>> t;
  return t;
}
HWND next_handle = 0x100;
ERRORID last_error = 0;
std::vector<HWND> activation;  // top-level windows, most recently activated last

}  // namespace

window* find(HWND hwnd) {
  if (hwnd == HWND_DESKTOP) return &desktop();
  auto it = table().find(hwnd);
  return it == table().end() ? nullptr : it->second.get();
}

window& desktop() {
  static window d = [] {
    window w;
    w.hwnd = HWND_DESKTOP;
    w.k = kind::desktop;
    w.style = WS_VISIBLE;
    return w;
  }();
  current_backend().screen_size(d.cx, d.cy);
  return d;
}

window& create(kind k, HWND parent, HWND owner, USHORT id, ULONG style) {
  auto w = std::make_unique<window>();
  w->hwnd = next_handle++;
  w->k = k;
  w->parent = parent;
  w->owner = owner;
  w->id = id;
  w->style = style;
  window& ref = *w;
  table()[ref.hwnd] = std::move(w);
  if (window* p = find(parent); p && p->k != kind::desktop) p->children.push_back(ref.hwnd);
  mark_dirty();
  return ref;
}

void destroy(HWND hwnd) {
  window* w = find(hwnd);
  if (!w || w->k == kind::desktop || w->destroying) return;
  w->destroying = true;
  std::vector<HWND> kids = w->children;
  for (HWND c : kids) destroy(c);
  // Windows owned by this one go with it, as PM destroys owned windows.
  for (HWND h : all_windows())
    if (window* o = find(h); o && o->owner == hwnd && o->parent == HWND_DESKTOP) destroy(h);
  if (w->proc) w->proc(hwnd, WM_DESTROY, nullptr, nullptr);
  w = find(hwnd);
  if (!w) return;
  drop_timers(hwnd);
  current_backend().released(*w);
  if (window* p = find(w->parent)) {
    auto& c = p->children;
    c.erase(std::remove(c.begin(), c.end(), hwnd), c.end());
  }
  auto& m = modal_stack();
  m.erase(std::remove(m.begin(), m.end(), hwnd), m.end());
  activation.erase(std::remove(activation.begin(), activation.end(), hwnd), activation.end());
  table().erase(hwnd);
  mark_dirty();
}

std::vector<HWND> all_windows() {
  std::vector<HWND> v;
  for (auto& [h, w] : table()) v.push_back(h);
  return v;
}

bool is_visible_chain(const window& w) {
  for (const window* p = &w; p; p = find(p->parent)) {
    if (!(p->style & WS_VISIBLE)) return false;
    if (p->k == kind::desktop) return true;
  }
  return true;
}

void set_error(ERRORID code) { last_error = code; }
ERRORID take_error() {
  ERRORID e = last_error;
  last_error = 0;
  return e;
}

// The modal dialog being run, else the last activated window still shown.
HWND active_window() {
  if (!modal_stack().empty()) return modal_stack().back();
  for (auto it = activation.rbegin(); it != activation.rend(); ++it)
    if (window* w = find(*it); w && (w->style & WS_VISIBLE)) return *it;
  return 0;
}
void set_active(HWND hwnd) {
  activation.erase(std::remove(activation.begin(), activation.end(), hwnd), activation.end());
  activation.push_back(hwnd);
}

std::vector<HWND>& modal_stack() {
  static std::vector<HWND> s;
  return s;
}

}  // namespace zpm

// The severity (warning 2, error 4) goes into the high word as PM does.
ERRORID WinGetLastError(HAB) {
  ERRORID e = zpm::take_error();
  return e ? (0x40000u | e) : 0;
}
