// The standard file dialog (open and save-as): a scripted answer when one
// waits, else a dialog the layer builds itself from the model's controls:
// the name field (starting with the preset: a mask such as "*.zns" or a
// name), the current directory, its subdirectories and the files the mask
// matches. A name typed with wildcards becomes the mask; a directory's
// name changes into it; any other name is the answer. Names are the file
// system's own bytes, in the lists, the field and the answer.
#include <algorithm>
#include <cctype>
#include <cstring>
#include "backend.h"
#include "box_labels.h"
#include "model.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "session_script.h"

using namespace zpm;

namespace {

constexpr USHORT id_name = 258, id_directory = 259, id_name_label = 260, id_directories = 261,
                 id_files = 262, id_directories_label = 263, id_files_label = 264, id_help = 265;

struct browsing {
  std::string dir;   // DOS form with drive, "\" ending only the root
  std::string mask;  // wildcards allowed
  std::string answer;
};
browsing* current = nullptr;

bool has_wildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

bool matches(const char* mask, const char* name) {
  for (; *mask; ++mask, ++name) {
    if (*mask == '*') {
      for (const char* at = name;; ++at) {
        if (matches(mask + 1, at)) return true;
        if (!*at) return false;
      }
    }
    if (!*name) return false;
    if (*mask != '?' && std::toupper(static_cast<unsigned char>(*mask)) != std::toupper(static_cast<unsigned char>(*name)))
      return false;
  }
  return *name == '\0';
}

std::string join(const std::string& dir, const std::string& name) {
  return (!dir.empty() && (dir.back() == '\\' || dir.back() == '/')) ? dir + name : dir + "\\" + name;
}

std::string current_place() { return std::string(1, os2::current_drive()) + ":" + os2::current_dir(); }

// A typed or preset path made absolute with a drive.
std::string absolute(const std::string& path, const std::string& from) {
  if (path.size() >= 2 && path[1] == ':') return path;
  if (!path.empty() && (path[0] == '\\' || path[0] == '/')) return from.substr(0, 2) + path;
  return join(from, path);
}

// The browsing form of a directory: a separator ends only a root ("D:\\").
std::string without_trailing_separator(std::string dir) {
  if (dir.size() > 3 && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
  return dir;
}

std::string parent_of(const std::string& dir) {
  size_t cut = dir.find_last_of("\\/");
  if (cut == std::string::npos || cut <= 2) return dir.substr(0, 2) + "\\";
  return dir.substr(0, cut);
}

void fill(HWND dlg) {
  browsing& b = *current;
  // Already in the listing order: names compared upper-cased.
  std::vector<os2::dir_entry> entries;
  os2::list_directory(b.dir, entries);
  std::vector<std::string> dirs, files;
  for (auto& e : entries) {
    if (e.hidden) continue;
    if (e.is_dir) dirs.push_back(e.name);
    else if (matches(b.mask.c_str(), e.name.c_str())) files.push_back(e.name);
  }
  if (b.dir.size() > 3) dirs.insert(dirs.begin(), "..");
  WinSetDlgItemText(dlg, id_directory, b.dir.c_str());
  for (auto [id, list] : {std::pair{id_directories, &dirs}, std::pair{id_files, &files}}) {
    WinSendDlgItemMsg(dlg, id, LM_DELETEALL, MPVOID, MPVOID);
    for (auto& line : *list)
      WinSendDlgItemMsg(dlg, id, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(line.c_str()));
  }
}

std::string item_text(HWND dlg, USHORT list, SHORT index) {
  char text[CCHMAXPATH] = "";
  WinSendDlgItemMsg(dlg, list, LM_QUERYITEMTEXT, MPFROM2SHORT(index, sizeof text), MPFROMP(text));
  return text;
}

// OK: a mask, a directory to enter, or the answer.
void take_name(HWND dlg) {
  browsing& b = *current;
  char typed[CCHMAXPATH] = "";
  WinQueryDlgItemText(dlg, id_name, sizeof typed, typed);
  std::string name = typed;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  if (name.empty()) return;
  if (has_wildcard(name)) {
    size_t cut = name.find_last_of("\\/:");
    if (cut != std::string::npos) {
      std::string dir = absolute(name.substr(0, cut + 1), b.dir);
      if (!os2::is_directory(dir)) return;
      b.dir = without_trailing_separator(dir);
      name = name.substr(cut + 1);
    }
    b.mask = name;
    WinSetDlgItemText(dlg, id_name, b.mask.c_str());
    fill(dlg);
    return;
  }
  std::string path = absolute(name, b.dir);
  if (os2::is_directory(path)) {
    b.dir = path;
    WinSetDlgItemText(dlg, id_name, b.mask.c_str());
    fill(dlg);
    return;
  }
  b.answer = path;
  WinDismissDlg(dlg, DID_OK);
}

// Changes into the directory selected in the list of directories.
void open_selected_directory(HWND dlg) {
  SHORT at = SHORT1FROMMR(WinSendDlgItemMsg(dlg, id_directories, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), MPVOID));
  if (at < 0) return;
  std::string picked = item_text(dlg, id_directories, at);
  current->dir = picked == ".." ? parent_of(current->dir) : join(current->dir, picked);
  fill(dlg);
}

// Space on the list of directories opens the one selected, as Enter does
// (the list tells Enter as LN_ENTER).
bool space_on_directories(HWND dlg, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if ((flags & (KC_KEYUP | KC_CTRL | KC_ALT)) || !(flags & KC_VIRTUALKEY) || SHORT2FROMMP(mp2) != VK_SPACE)
    return false;
  return WinQueryFocus(HWND_DESKTOP) == WinWindowFromID(dlg, id_directories);
}

MRESULT EXPENTRY file_dialog_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CHAR:
      if (!space_on_directories(hwnd, mp1, mp2)) break;
      open_selected_directory(hwnd);
      return MRFROMLONG(TRUE);
    case WM_CONTROL: {
      // A file picked fills the name field, a double click (or Enter) on
      // it is the answer; a double click on a directory changes into it.
      const USHORT id = SHORT1FROMMP(mp1), code = SHORT2FROMMP(mp1);
      if (code != LN_SELECT && code != LN_ENTER) break;
      if (id == id_directories && code == LN_ENTER) {
        open_selected_directory(hwnd);
        return nullptr;
      }
      SHORT at = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, id, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), MPVOID));
      if (at < 0 || id != id_files) return nullptr;
      WinSetDlgItemText(hwnd, id_name, item_text(hwnd, id, at).c_str());
      if (code == LN_ENTER) take_name(hwnd);
      return nullptr;
    }
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK: take_name(hwnd); return nullptr;
        case DID_CANCEL: WinDismissDlg(hwnd, DID_CANCEL); return nullptr;
        default: return nullptr;
      }
    default: break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Builds and runs the dialog; DID_OK with the chosen path in fd.
void run_dialog(HWND owner, FILEDLG& fd) {
  browsing b;
  std::string preset = fd.szFullFile;
  size_t cut = preset.find_last_of("\\/:");
  std::string dir = cut == std::string::npos ? std::string() : preset.substr(0, cut + 1);
  std::string name = cut == std::string::npos ? preset : preset.substr(cut + 1);
  b.dir = without_trailing_separator(dir.empty() ? current_place() : absolute(dir, current_place()));
  if (!os2::is_directory(b.dir)) b.dir = current_place();
  b.mask = has_wildcard(name) ? name : "*";
  browsing* outer = current;
  current = &b;

  LONG ccx, ccy;
  current_backend().font_metrics(ccx, ccy);
  const LONG m = ccx * 2, bh = ccy + 10, field_h = ccy + 8, list_h = ccy * 10;
  const LONG cx = ccx * 64, col = (cx - 3 * m) / 2;
  const LONG list_y = m + bh + m, label_y = list_y + list_h + 4, dir_y = label_y + ccy + 4,
             field_y = dir_y + ccy + m, name_label_y = field_y + field_h + 4;
  window& d = create(kind::frame, HWND_DESKTOP, owner, file_dialog_dialog_id, 0);
  d.is_dialog = true;
  d.frame_flags = FCF_TITLEBAR | FCF_DLGBORDER;
  d.proc = file_dialog_proc;
  d.text = fd.pszTitle ? fd.pszTitle : "";
  d.cx = cx;
  d.cy = name_label_y + ccy + m;
  place_dialog(d, 0, 0);
  HWND h = d.hwnd;
  const box_labels& labels = current_box_labels();
  auto add = [&](unsigned cls, USHORT id, std::string text, LONG x, LONG y, LONG w, LONG hh, ULONG style) {
    return add_control_px(*find(h), cls, id, std::move(text), x, y, w, hh, style | WS_VISIBLE);
  };
  add(ZPM_WC_STATIC, id_name_label, labels.file_name, m, name_label_y, cx - 2 * m, ccy, SS_TEXT);
  HWND field = add(ZPM_WC_ENTRYFIELD, id_name, "", m, field_y, cx - 2 * m, field_h, ES_AUTOSCROLL | WS_TABSTOP);
  WinSendMsg(field, EM_SETTEXTLIMIT, MPFROMSHORT(CCHMAXPATH - 1), MPVOID);
  WinSetWindowText(field, has_wildcard(name) || name.empty() ? b.mask.c_str() : name.c_str());
  add(ZPM_WC_STATIC, id_directory, "", m, dir_y, cx - 2 * m, ccy, SS_TEXT);
  add(ZPM_WC_STATIC, id_directories_label, labels.directories, m, label_y, col, ccy, SS_TEXT);
  add(ZPM_WC_STATIC, id_files_label, labels.files, 2 * m + col, label_y, col, ccy, SS_TEXT);
  add(ZPM_WC_LISTBOX, id_directories, "", m, list_y, col, list_h, WS_TABSTOP);
  add(ZPM_WC_LISTBOX, id_files, "", 2 * m + col, list_y, col, list_h, WS_TABSTOP);
  const std::string ok = fd.pszOKButton ? fd.pszOKButton : labels.ok;
  const LONG bw = ccx * 12;
  add(ZPM_WC_BUTTON, DID_OK, ok, m, m, bw, bh, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP);
  add(ZPM_WC_BUTTON, DID_CANCEL, labels.cancel, 2 * m + bw, m, bw, bh, BS_PUSHBUTTON | WS_TABSTOP);
  if (fd.fl & FDS_HELPBUTTON)
    add(ZPM_WC_BUTTON, id_help, labels.help, cx - m - bw, m, bw, bh, BS_PUSHBUTTON | WS_TABSTOP);
  // Names are shown and typed as the file system holds them (UTF-8),
  // whatever code page the program's own texts use.
  for (USHORT id : {id_name, id_directory, id_directories, id_files})
    if (window* w = find(WinWindowFromID(h, id))) w->file_system_text = true;
  fill(h);
  focus_window() = field;

  ULONG result = WinProcessDlg(h);
  WinDestroyWindow(h);
  current = outer;
  fd.lReturn = DID_CANCEL;
  if (result == DID_OK) {
    size_t n = std::min<size_t>(b.answer.size(), CCHMAXPATH - 1);
    std::memcpy(fd.szFullFile, b.answer.data(), n);
    fd.szFullFile[n] = '\0';
    fd.lReturn = DID_OK;
  } else if (result == DID_ERROR) {
    log_problem(std::string("file dialog \"") + (fd.pszTitle ? fd.pszTitle : "") + "\" had no answer waiting");
  }
}

}  // namespace

HWND WinFileDlg(HWND, HWND owner, PFILEDLG fild) {
  if (!fild) return 0;
  std::string title = fild->pszTitle ? fild->pszTitle : "";
  std::string ok = fild->pszOKButton ? fild->pszOKButton : "";
  std::string initial = fild->szFullFile;
  const std::string directory = current_place();
  LONG result = DID_CANCEL;
  std::string file;
  if (take_file_answer(result, file)) {
    fild->lReturn = result;
    if (result == DID_OK) {
      size_t n = std::min<size_t>(file.size(), CCHMAXPATH - 1);
      std::memcpy(fild->szFullFile, file.data(), n);
      fild->szFullFile[n] = '\0';
    }
  } else {
    run_dialog(owner, *fild);
  }
  fild->lSRC = 0;
  log_file_dialog(fild->fl, title, ok, initial, fild->lReturn, directory);
  return 1;
}
