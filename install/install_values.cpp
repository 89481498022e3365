/*
 * Keeps the installer's single shared set of values and writes progress texts when a window
 * exists.
 */
#include "install_values.h"

namespace {
install_values values;
}

install_values& installer() { return values; }

void reset_installer() { values = install_values{}; }

void show_progress(const char* text) {
  if (values.progress) WinSetDlgItemText(values.progress, 304, text);
}
