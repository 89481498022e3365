// The standard file dialog (open and save-as): a scripted answer when one
// waits, else the display's own file chooser.
#include <cstring>
#include "backend.h"
#include "model.h"

using namespace zpm;

HWND WinFileDlg(HWND, HWND, PFILEDLG fild) {
  if (!fild) return 0;
  std::string title = fild->pszTitle ? fild->pszTitle : "";
  std::string ok = fild->pszOKButton ? fild->pszOKButton : "";
  std::string initial = fild->szFullFile;
  LONG result = DID_CANCEL;
  std::string file;
  bool ran = true;
  if (take_file_answer(result, file)) {
    fild->lReturn = result;
    if (result == DID_OK) {
      size_t n = std::min<size_t>(file.size(), CCHMAXPATH - 1);
      std::memcpy(fild->szFullFile, file.data(), n);
      fild->szFullFile[n] = '\0';
    }
  } else if (current_backend().is_display()) {
    ran = current_backend().file_dialog(*fild);
  } else {
    log_problem("file dialog \"" + title + "\" had no answer waiting");
    fild->lReturn = DID_CANCEL;
    ran = false;
  }
  if (ran) fild->lSRC = 0;
  log_file_dialog(fild->fl, title, ok, initial, fild->lReturn);
  return ran ? 1 : 0;
}
