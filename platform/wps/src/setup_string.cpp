/*
 * Walks a setup string item by item; one reader keeps the first value of a key, the other gathers
 * the SET variables in order.
 */
#include "wps/wpobject.h"

#include <string_view>

namespace wps {

namespace {

// Calls visit(item) for each ';'-separated item of a setup string.
template <typename Visit>
void for_each_item(const std::string& setup, Visit visit) {
  std::size_t start = 0;
  // An empty item is visited too, but a closing ';' adds none: "A=1;" gives just "A=1".
  while (start < setup.size()) {
    std::size_t end = setup.find(';', start);
    if (end == std::string::npos) end = setup.size();
    visit(std::string_view(setup).substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

std::string setup_value(const std::string& setup, const std::string& key) {
  std::string value;
  bool found = false;
  for_each_item(setup, [&](std::string_view item) {
    const std::size_t eq = item.find('=');
    // The flag, not an empty value, marks a hit, so "K=;K=x" yields "". The key must match in
    // case.
    if (!found && eq != std::string_view::npos && item.substr(0, eq) == key) {
      value = item.substr(eq + 1);
      found = true;
    }
  });
  return value;
}

std::vector<std::pair<std::string, std::string>> setup_environment(const std::string& setup) {
  std::vector<std::pair<std::string, std::string>> variables;
  for_each_item(setup, [&](std::string_view item) {
    const std::size_t eq = item.find('=');
    // In "SET =2" the '=' is at 4, so the name would be empty. "SET Z=a=b" splits at the first '='
    // into Z and "a=b".
    if (item.substr(0, 4) == "SET " && eq != std::string_view::npos && eq > 4)
      variables.emplace_back(item.substr(4, eq - 4), item.substr(eq + 1));
  });
  return variables;
}

}  // namespace wps
