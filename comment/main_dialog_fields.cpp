#include "main_dialog_fields.h"

#include <vector>

#include "zncom_values.h"

std::string query_field(USHORT id, std::size_t limit) {
  std::vector<char> buffer(limit + 1, '\0');
  WinQueryDlgItemText(zncom().main_dialog, id, static_cast<LONG>(buffer.size()), buffer.data());
  return buffer.data();
}

const std::string& take_current_file() {
  zncom().current_file = query_field(field_file, current_file_limit);
  return zncom().current_file;
}
