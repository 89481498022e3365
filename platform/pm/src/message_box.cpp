// Message boxes: answered from a test script when one waits, else shown as
// a dialog the layer builds itself; headless without a script they cannot
// be shown (MBID_ERROR).
#include <algorithm>
#include <string>
#include <vector>
#include "backend.h"
#include "box_labels.h"
#include "model.h"
#include "session_script.h"

using namespace zpm;

// Answers a message box from a waiting script or, on a display, builds a dialog from text, title
// and style, runs it modally and takes the dismissing command's id as the answer. Either way the
// box is logged with its button texts. The labels are one shared set that zpm_set_box_labels
// changes and buttons_of reads on each call, so new labels show in the next box. The dialog, its
// Escape rule and the log all go by buttons_of, which keeps them agreed on the buttons a style
// has.
box_labels& zpm::current_box_labels() {
  static box_labels l;
  return l;
}

namespace {

struct button {
  USHORT id;
  // Refers into the shared label set, which lives as long as the program; a later label change
  // shows through, so the log takes copies.
  const std::string& text;
};

std::vector<button> buttons_of(ULONG style) {
  const box_labels& l = current_box_labels();
  // The low four bits choose the button set; a value not listed gives a lone OK.
  switch (style & 0x0F) {
    case MB_OKCANCEL: return {{MBID_OK, l.ok}, {MBID_CANCEL, l.cancel}};
    case MB_RETRYCANCEL: return {{MBID_RETRY, l.retry}, {MBID_CANCEL, l.cancel}};
    case MB_ABORTRETRYIGNORE: return {{MBID_ABORT, l.abort}, {MBID_RETRY, l.retry}, {MBID_IGNORE, l.ignore}};
    case MB_YESNO: return {{MBID_YES, l.yes}, {MBID_NO, l.no}};
    case MB_YESNOCANCEL: return {{MBID_YES, l.yes}, {MBID_NO, l.no}, {MBID_CANCEL, l.cancel}};
    case MB_CANCEL: return {{MBID_CANCEL, l.cancel}};
    case MB_ENTER: return {{MBID_ENTER, l.enter}};
    case MB_ENTERCANCEL: return {{MBID_ENTER, l.enter}, {MBID_CANCEL, l.cancel}};
    default: return {{MBID_OK, l.ok}};
  }
}

// The system icon a box style asks for; 0 for none.
LONG icon_of(ULONG style) {
  // The icon is held in the next four bits, independent of the buttons.
  switch (style & 0xF0) {
    case MB_ICONQUESTION: return SPTR_ICONQUESTION;
    case MB_WARNING: return SPTR_ICONWARNING;
    case MB_INFORMATION: return SPTR_ICONINFORMATION;
    case MB_ERROR: return SPTR_ICONERROR;
    default: return 0;
  }
}

LONG width_of(const std::string& text) {
  LONG cx, cy;
  current_backend().text_extent(text, cx, cy);
  return cx;
}

// The text's lines broken to at most max_width: at the last blank that
// fits, else (a long name without blanks) after the last character that
// fits.
std::vector<std::string> lines_of(const std::string& text, LONG max_width) {
  std::vector<std::string> lines;
  std::string rest;
  auto flush = [&](std::string line) {
    while (width_of(line) > max_width && line.size() > 1) {
      // Starts at 1, so each pass removes at least one character and the loop ends even if a
      // single character is wider than the limit.
      size_t fit = 1;
      while (fit < line.size() && width_of(line.substr(0, fit + 1)) <= max_width) ++fit;
      // The search includes the character just after the fitting part. With room for 8 characters,
      // "open the file" has its blank at index 8 and splits into "open the" and "file"; "open
      // these" falls back to the blank at 4.
      size_t blank = line.rfind(' ', fit);
      size_t cut = (blank != std::string::npos && blank > 0) ? blank : fit;
      lines.push_back(line.substr(0, cut));
      line.erase(0, cut);
      // The blank at the break is dropped, so the next line does not begin with it; other blanks
      // are kept.
      if (!line.empty() && line[0] == ' ' && cut == blank) line.erase(0, 1);
    }
    lines.push_back(line);
  };
  for (char c : text) {
    if (c == '\n') {
      flush(rest);
      rest.clear();
    } else {
      rest += c;
    }
  }
  // The last line has no newline to end it. An empty text therefore still yields one empty line.
  flush(rest);
  return lines;
}

// Escape answers Cancel when the box has it, OK when OK is its only button.
MRESULT EXPENTRY box_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    USHORT id = SHORT1FROMMP(mp1);
    // A cancel command that no button sent is Escape; pushed buttons go straight to the dismissal
    // with their own id.
    if (SHORT1FROMMP(mp2) != CMDSRC_PUSHBUTTON && id == DID_CANCEL) {
      ULONG style = WinQueryWindowULong(hwnd, QWL_USER);
      auto b = buttons_of(style);
      bool has_cancel = std::any_of(b.begin(), b.end(), [](const button& x) { return x.id == MBID_CANCEL; });
      // Without a Cancel or a lone OK, as in a Yes/No box, Escape is swallowed and the box stays
      // open.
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
  const window& screen = desktop();
  const LONG margin = ccx * 2, bh = ccy + 10;
  const LONG icon_size = icon_of(style) ? 32 : 0;
  const LONG icon_room = icon_size ? icon_size + margin : 0;
  // A box never grows past three quarters of the screen: long lines are
  // broken, and lines beyond the screen's height are cut.
  const LONG max_text = std::max<LONG>(ccx * 20, screen.cx * 3 / 4 - 2 * margin - icon_room);
  auto lines = lines_of(text, max_text);
  // With cy 768 and ccy 16 this is (576 - 26 - 48) / 16 = 31 lines, and never less than one.
  const size_t max_lines = static_cast<size_t>(std::max<LONG>(1, (screen.cy * 3 / 4 - bh - 3 * margin) / ccy));
  if (lines.size() > max_lines) {
    lines.resize(max_lines);
    lines.back() += "...";
  }
  auto buttons = buttons_of(style);
  // All buttons share the width of the widest label, at least ten character widths.
  LONG bw = ccx * 10;
  for (auto& b : buttons) bw = std::max(bw, width_of(b.text) + 2 * ccx);
  LONG width = 0;
  for (auto& l : lines) width = std::max(width, width_of(l));
  LONG text_h = std::max(static_cast<LONG>(lines.size()) * ccy, icon_size);
  LONG cx = std::max(width + 2 * margin + icon_room, static_cast<LONG>(buttons.size()) * (bw + margin) + margin);
  // Room for the whole title beside the title bar's own buttons, so that
  // a short text does not make the title bar cut its title.
  cx = std::max(cx, std::min(width_of(title) + 2 * margin + 3 * bh, screen.cx * 3 / 4));
  LONG cy = text_h + bh + 3 * margin;
  window& d = create(kind::frame, HWND_DESKTOP, owner, message_box_dialog_id, 0);
  d.is_dialog = true;
  d.frame_flags = FCF_TITLEBAR | FCF_DLGBORDER;
  d.proc = box_proc;
  d.text = title;
  d.cx = cx;
  d.cy = cy;
  place_dialog(d, 0, 0);
  HWND h = d.hwnd;
  // box_proc reads the style back from here to decide about Escape, so it must be stored before
  // the dialog loop runs.
  WinSetWindowULong(h, QWL_USER, style);
  if (icon_size)
    add_control_px(*find(h), ZPM_WC_STATIC, 0xFFFF, "#" + std::to_string(icon_of(style)), margin,
                   cy - margin - icon_size, icon_size, icon_size, SS_SYSICON | WS_VISIBLE);
  // Coordinates count from the lower left, so the first line has the highest y and each further
  // line goes down by ccy.
  LONG y = cy - margin - ccy;
  for (auto& l : lines) {
    add_control_px(*find(h), ZPM_WC_STATIC, 0xFFFF, l, margin + icon_room, y, cx - 2 * margin - icon_room, ccy,
                   SS_TEXT | WS_VISIBLE);
    y -= ccy;
  }
  size_t def = (style & MB_DEFBUTTON3) ? 2 : (style & MB_DEFBUTTON2) ? 1 : 0;
  // Centres the row, whose last button has no margin after it: two buttons of 80 with margin 16 in
  // a width of 400 start at (400 - 192 + 16) / 2 = 112.
  LONG x = (cx - static_cast<LONG>(buttons.size()) * (bw + margin) + margin) / 2;
  for (size_t i = 0; i < buttons.size(); ++i) {
    ULONG bs = BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP | (i == def ? BS_DEFAULT : 0);
    HWND b = add_control_px(*find(h), ZPM_WC_BUTTON, buttons[i].id, buttons[i].text, x, margin, bw, bh, bs);
    if (i == def) focus_window() = b;
    x += bw + margin;
  }
  // Returns once box_proc has dismissed the dialog; the window still exists then and is destroyed
  // separately.
  ULONG r = WinProcessDlg(h);
  WinDestroyWindow(h);
  return r;
}

}  // namespace

extern "C" void zpm_set_box_labels(const zpm_box_labels* given) {
  box_labels& l = current_box_labels();
  // Null brings back the built-in labels, whereas a null field inside a given set leaves that
  // label as it is.
  if (!given) {
    l = box_labels{};
    return;
  }
  auto take = [](std::string& slot, const char* text) {
    if (text) slot = template_text(text, ZPM_CP_UTF8);
  };
  take(l.ok, given->ok);
  take(l.cancel, given->cancel);
  take(l.yes, given->yes);
  take(l.no, given->no);
  take(l.retry, given->retry);
  take(l.abort, given->abort);
  take(l.ignore, given->ignore);
  take(l.enter, given->enter);
  take(l.help, given->help);
  take(l.file_name, given->file_name);
  take(l.directories, given->directories);
  take(l.files, given->files);
  take(l.contents, given->contents);
  take(l.index, given->index);
}

ULONG WinMessageBox(HWND, HWND owner, PCSZ text, PCSZ title, ULONG, ULONG style) {
  std::string t = text ? text : "", ti = title ? title : "";
  ULONG answer = MBID_ERROR;
  // The script comes first even on a display, so a scripted run opens no box.
  if (!take_message_box_answer(answer)) {
    if (current_backend().is_display()) {
      answer = show_box(owner, t, ti, style);
      if (answer == DID_ERROR) answer = MBID_ERROR;
    } else {
      // The answer stays MBID_ERROR here, and the call is still logged below.
      log_problem("message box \"" + ti + "\" had no answer waiting");
    }
  }
  std::vector<std::string> shown;
  for (const button& b : buttons_of(style)) shown.push_back(b.text);
  log_message_box(t, ti, style, answer, std::move(shown));
  return answer;
}
