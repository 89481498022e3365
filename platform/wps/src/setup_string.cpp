#include "wps/wpobject.h"

namespace wps {

std::string setup_value(const std::string& setup, const std::string& key) {
  std::size_t start = 0;
  while (start < setup.size()) {
    std::size_t end = setup.find(';', start);
    if (end == std::string::npos) end = setup.size();
    std::size_t eq = setup.find('=', start);
    if (eq != std::string::npos && eq < end && setup.compare(start, eq - start, key) == 0)
      return setup.substr(eq + 1, end - eq - 1);
    start = end + 1;
  }
  return "";
}

}  // namespace wps
