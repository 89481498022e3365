// The program's message queue, timers and the clock they run on.
#include <chrono>
#include <cstdlib>
#include <deque>
#include <limits>
#include <string>
#include "backend.h"
#include "model.h"
#include "session_script.h"

namespace zpm {
namespace {

// Keeps one first-in, first-out queue of posted messages for the program, its timers and its
// clock. WinGetMsg pulls through next_message, which hands out waiting messages first, then turns
// due timers into WM_TIMER, and only then syncs the display and runs the dialog script or waits.
// Posted messages reach a window procedure through WinDispatchMsg; sent ones skip the queue and
// call it at once. The backend chosen in WinCreateMsgQueue also decides whether time runs by
// itself.
struct timer {
  HWND hwnd;
  ULONG id;
  ULONG interval;
  std::uint64_t due;
};

std::deque<QMSG> queue;
std::vector<timer> timers;
HMQ queue_handle = 0;
std::uint64_t clock_offset = 0;

std::uint64_t now_ms() {
  // Without a display time stands still until advance_layer_clock moves it, so timers fire at
  // repeatable moments.
  if (!current_backend().is_display()) return clock_offset;
  static const auto start = std::chrono::steady_clock::now();
  auto real = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start).count();
  return static_cast<std::uint64_t>(real) + clock_offset;
}

// WM_TIMER comes only when nothing else waits, one per due timer.
bool post_due_timers() {
  bool any = false;
  std::uint64_t now = now_ms();
  for (auto& t : timers) {
    if (t.due > now) continue;
    // Counted from now, not from the missed due time, so late ticks are not made up: interval 100,
    // due at 100 and seen at 350 gives one message and a next due time of 450.
    t.due = now + t.interval;
    queue.push_back(QMSG{t.hwnd, WM_TIMER, MPFROMSHORT(static_cast<USHORT>(t.id)), nullptr,
                         static_cast<ULONG>(now), {0, 0}, 0});
    any = true;
  }
  return any;
}

double seconds_to_next_timer() {
  if (timers.empty()) return 1.0;
  std::uint64_t now = now_ms(), next = std::numeric_limits<std::uint64_t>::max();
  for (auto& t : timers) next = std::min(next, t.due);
  // A wait lasts at most one second; a timer due in 250 ms gives 0.25, an overdue one 0.
  return next <= now ? 0.0 : std::min(1.0, static_cast<double>(next - now) / 1000.0);
}

}  // namespace

void post(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  queue.push_back(QMSG{hwnd, msg, mp1, mp2, static_cast<ULONG>(now_ms()), {0, 0}, 0});
}

void drop_timers(HWND hwnd) {
  std::erase_if(timers, [hwnd](const timer& t) { return t.hwnd == hwnd; });
}

// True when the modal dialog being waited for has ended meanwhile (a
// control's notification dismissed it while the display or a script had
// the input), so that its loop looks again.
bool modal_ended(HWND modal) {
  if (modal == 0) return false;
  window* w = find(modal);
  return !w || w->dismissed;
}

next_result next_message(QMSG& q, HWND modal) {
  for (;;) {
    if (!queue.empty()) {
      q = queue.front();
      queue.pop_front();
      return q.msg == WM_QUIT ? next_result::quit : next_result::message;
    }
    // Goes round again so the new WM_TIMER messages are taken from the queue like others.
    if (post_due_timers()) continue;
    current_backend().sync();
    const bool scripted = run_dialog_script(modal);
    // After a script step there is no wait, as the step may have queued messages. A failed wait
    // without a script means nothing more can come.
    if (!scripted && !current_backend().wait(seconds_to_next_timer())) return next_result::stuck;
    if (modal_ended(modal)) {
      // An empty message lets the dialog's loop wake up and notice that its dialog has ended,
      // though nothing was queued.
      q = QMSG{modal, WM_NULL, nullptr, nullptr, static_cast<ULONG>(now_ms()), {0, 0}, 0};
      return next_result::message;
    }
  }
}

}  // namespace zpm

using namespace zpm;

HMQ WinCreateMsgQueue(HAB hab, LONG) {
  if (hab == 0) {
    set_error(PMERR_INVALID_HMQ);
    return 0;
  }
  // A second call returns the existing queue and keeps the backend already chosen.
  if (queue_handle != 0) return queue_handle;
  const char* env = std::getenv("ZPM_HEADLESS");
  bool headless = forced_headless() || (env && std::string(env) == "1");
  backend* b = headless ? headless_backend() : open_fltk_backend();
  if (!b) {
    set_error(PMERR_NOT_IN_A_PM_SESSION);
    return 0;
  }
  set_backend(b);
  queue_handle = 1;
  return queue_handle;
}

BOOL WinDestroyMsgQueue(HMQ hmq) {
  if (hmq == 0 || hmq != queue_handle) return FALSE;
  // Windows go first, so that whatever their destruction posts is cleared with the queue below.
  for (HWND h : all_windows()) destroy(h);
  queue.clear();
  timers.clear();
  queue_handle = 0;
  return TRUE;
}

BOOL WinGetMsg(HAB, PQMSG qmsg, HWND, ULONG, ULONG) {
  QMSG q{};
  next_result r = next_message(q, 0);
  if (r == next_result::stuck) {
    // Headless with nothing left to do: the loop ends as on WM_QUIT.
    q = QMSG{0, WM_QUIT, nullptr, nullptr, 0, {0, 0}, 0};
  }
  *qmsg = q;
  return q.msg == WM_QUIT ? FALSE : TRUE;
}

BOOL WinPeekMsg(HAB, PQMSG qmsg, HWND, ULONG, ULONG, ULONG remove) {
  // Unlike WinGetMsg this neither waits nor syncs the display nor runs a script.
  if (queue.empty()) post_due_timers();
  if (queue.empty()) return FALSE;
  *qmsg = queue.front();
  if (remove) queue.pop_front();
  return TRUE;
}

MRESULT WinDispatchMsg(HAB, PQMSG qmsg) {
  return WinSendMsg(qmsg->hwnd, qmsg->msg, qmsg->mp1, qmsg->mp2);
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // Handle 0 is accepted: the message is queued for no window.
  if (hwnd != 0 && !find(hwnd)) {
    set_error(PMERR_INVALID_HWND);
    return FALSE;
  }
  post(hwnd, msg, mp1, mp2);
  return TRUE;
}

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  window* w = find(hwnd);
  if (!w || !w->proc) {
    if (!w) set_error(PMERR_INVALID_HWND);
    return nullptr;
  }
  // The window is not touched after this, since its procedure may destroy it.
  PFNWP proc = w->proc;
  return proc(hwnd, msg, mp1, mp2);
}

MRESULT WinSendDlgItemMsg(HWND dlg, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinSendMsg(WinWindowFromID(dlg, id), msg, mp1, mp2);
}

ULONG WinStartTimer(HAB, HWND hwnd, ULONG id, ULONG timeout_ms) {
  if (hwnd != 0 && !find(hwnd)) {
    set_error(PMERR_INVALID_HWND);
    return 0;
  }
  if (id == 0) id = 0x7F00 + static_cast<ULONG>(timers.size());
  // Starting a timer with the same window and id restarts it with the new interval instead of
  // adding a second.
  for (auto& t : timers)
    if (t.hwnd == hwnd && t.id == id) {
      t.interval = timeout_ms;
      t.due = now_ms() + timeout_ms;
      return id;
    }
  timers.push_back(timer{hwnd, id, timeout_ms, now_ms() + timeout_ms});
  return id;
}

BOOL WinStopTimer(HAB, HWND hwnd, ULONG id) {
  for (auto it = timers.begin(); it != timers.end(); ++it)
    if (it->hwnd == hwnd && it->id == id) {
      timers.erase(it);
      return TRUE;
    }
  return FALSE;
}

namespace zpm {

// Nothing fires here; due timers are noticed at the next look at an empty queue.
void advance_layer_clock(ULONG ms) { clock_offset += ms; }

int dispatch_waiting() {
  int n = 0;
  for (;;) {
    if (queue.empty()) post_due_timers();
    // WM_QUIT is left at the front, for the program's own loop to find.
    if (queue.empty() || queue.front().msg == WM_QUIT) return n;
    // Copied and removed before the dispatch, because the handler may post messages or take some
    // itself.
    QMSG q = queue.front();
    queue.pop_front();
    WinDispatchMsg(0, &q);
    ++n;
  }
}

}  // namespace zpm
