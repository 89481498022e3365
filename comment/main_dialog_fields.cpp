/*
 * Reads and fills the main dialog's fields and converts file names between the form held and the
 * form shown.
 */
#include "main_dialog_fields.h"

#include <vector>

#include "os2base/dos_names.h"
#include "os2base/drives.h"
#include "zncom_values.h"

std::string query_field(USHORT id, std::size_t limit) {
  // One character more than the limit, for the closing NUL.
  std::vector<char> buffer(limit + 1, '\0');
  WinQueryDlgItemText(zncom().main_dialog, id, static_cast<LONG>(buffer.size()), buffer.data());
  return buffer.data();
}

std::string full_file_name(const std::string& name) {
  if (name.empty()) return name;
  // Going through the Linux path and back gives a DOS name its drive and the letter case found on
  // disk.
  const std::string full = name[0] == '/' ? os2::to_dos(name) : os2::to_dos(os2::to_linux(name));
  return full.empty() ? name : full;
}

std::string shown_name(const std::string& name) { return os2::dos_path_form(name); }

void show_file(const std::string& name) {
  zncom().shown_file = name;
  WinSetDlgItemText(zncom().main_dialog, field_file, shown_name(name).c_str());
}

const std::string& take_current_file() {
  zncom_values& z = zncom();
  // The field is read-only: it holds what show_file put there, whose
  // bytes on the file system are kept beside it.
  const std::string field = query_field(field_file, current_file_limit);
  // Compared in shown form, because the field never held the file system's bytes; on a match the
  // kept name is used.
  z.current_file = field == shown_name(z.shown_file) ? z.shown_file : field;
  return z.current_file;
}
