// Message boxes: answered from a test script when one waits, else shown as
// a dialog the layer builds itself; headless without a script they cannot
// be shown (MBID_ERROR).
#include <algorithm>
#include <string>
#include <vector>
#include "backend.h"
#include "model.h"
#include "pm/testhooks.h"

using namespace zpm;

namespace {

struct button {
  USHORT id;
  const char* text;
};

std::vector<button> buttons_of(ULONG style) {
  switch (style & 0x0F) {
    case MB_OKCANCEL: return {{MBID_OK, "OK"}, {MBID_CANCEL, "Cancel"}};
    case MB_RETRYCANCEL: return {{MBID_RETRY, "Retry"}, {MBID_CANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{MBID_ABORT, "Abort"}, {MBID_RETRY, "Retry"}, {MBID_IGNORE, "Ignore"}};
    case MB_YESNO: return {{MBID_YES, "Yes"}, {MBID_NO, "No"}};
    case MB_YESNOCANCEL: return {{MBID_YES, "Yes"}, {MBID_NO, "No"}, {MBID_CANCEL, "Cancel"}};
    case MB_CANCEL: return {{MBID_CANCEL, "Cancel"}};
    case MB_ENTER: return {{MBID_ENTER, "Enter"}};
    case MB_ENTERCANCEL: return {{MBID_ENTER, "Enter"}, {MBID_CANCEL, "Cancel"}};
    default: return {{MBID_OK, "OK"}};
  }
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

// Escape answers Cancel when the box has it, OK when OK is its only button.
MRESULT EXPENTRY box_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    USHORT id = SHORT1FROMMP(mp1);
    if (SHORT1FROMMP(mp2) != CMDSRC_PUSHBUTTON && id == DID_CANCEL) {
      ULONG style = WinQueryWindowULong(hwnd, QWL_USER);
      auto b = buttons_of(style);
      bool has_cancel = std::any_of(b.begin(), b.end(), [](const button& x) { return x.id == MBID_CANCEL; });
      if (!has_cancel && !(b.size() == 1 && b[0].id == MBID_OK)) return nullptr;
      id = has_cancel ? MBID_CANCEL : MBID_OK;
    }
    WinDismissDlg(hwnd, id);
    return nullptr;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

ULONG show_box(HWND owner, const std::string& text, const std::string& title, ULONG style) {
  LONG ccx, ccy;
  current_backend().font_metrics(ccx, ccy);
  auto lines = lines_of(text);
  auto buttons = buttons_of(style);
  LONG width = 0;
  for (auto& l : lines) {
    LONG lx, ly;
    current_backend().text_extent(l, lx, ly);
    width = std::max(width, lx);
  }
  const LONG margin = ccx * 2, bw = ccx * 10, bh = ccy + 10;
  LONG text_h = static_cast<LONG>(lines.size()) * ccy;
  LONG cx = std::max(width + 2 * margin, static_cast<LONG>(buttons.size()) * (bw + margin) + margin);
  LONG cy = text_h + bh + 3 * margin;
  window& d = create(kind::frame, HWND_DESKTOP, owner, static_cast<USHORT>(test::message_box_id), 0);
  d.is_dialog = true;
  d.frame_flags = FCF_TITLEBAR | FCF_DLGBORDER;
  d.proc = box_proc;
  d.text = title;
  d.cx = cx;
  d.cy = cy;
  place_dialog(d, 0, 0);
  HWND h = d.hwnd;
  WinSetWindowULong(h, QWL_USER, style);
  LONG y = cy - margin - ccy;
  for (auto& l : lines) {
    add_control_px(*find(h), ZPM_WC_STATIC, 0xFFFF, l, margin, y, cx - 2 * margin, ccy, SS_TEXT | WS_VISIBLE);
    y -= ccy;
  }
  size_t def = (style & MB_DEFBUTTON3) ? 2 : (style & MB_DEFBUTTON2) ? 1 : 0;
  LONG x = (cx - static_cast<LONG>(buttons.size()) * (bw + margin) + margin) / 2;
  for (size_t i = 0; i < buttons.size(); ++i) {
    ULONG bs = BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP | (i == def ? BS_DEFAULT : 0);
    HWND b = add_control_px(*find(h), ZPM_WC_BUTTON, buttons[i].id, buttons[i].text, x, margin, bw, bh, bs);
    if (i == def) focus_window() = b;
    x += bw + margin;
  }
  ULONG r = WinProcessDlg(h);
  WinDestroyWindow(h);
  return r;
}

}  // namespace

ULONG WinMessageBox(HWND, HWND owner, PCSZ text, PCSZ title, ULONG, ULONG style) {
  std::string t = text ? text : "", ti = title ? title : "";
  ULONG answer = MBID_ERROR;
  if (!take_message_box_answer(answer)) {
    if (current_backend().is_display()) {
      answer = show_box(owner, t, ti, style);
      if (answer == DID_ERROR) answer = MBID_ERROR;
    } else {
      log_problem("message box \"" + ti + "\" had no answer waiting");
    }
  }
  log_message_box(t, ti, style, answer);
  return answer;
}
