// The DOS side's names of a directory's entries, and lookups by them.
#include "dos_name_listing.h"

#include <algorithm>

#include "os2base/dos_names.h"

namespace os2::detail {

namespace {

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool equal_but_for_ascii_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return ascii_upper(x) == ascii_upper(y); });
}

// Whether an entry other than `self` has `name` on disk but for ASCII
// letter case. Such entries lie side by side in listing order, around
// where `name` itself would stand.
bool named_on_disk(const std::vector<dir_entry>& listed, const dir_entry& self,
                   std::string_view name) {
  const auto at = std::lower_bound(
      listed.begin(), listed.end(), name,
      [](const dir_entry& e, std::string_view wanted) { return listed_before(e.name, wanted); });
  for (auto near = at; near != listed.end() && equal_but_for_ascii_case(near->name, name); ++near) {
    if (&*near != &self) return true;
  }
  for (auto near = at; near != listed.begin();) {
    --near;
    if (!equal_but_for_ascii_case(near->name, name)) break;
    if (&*near != &self) return true;
  }
  return false;
}

}  // namespace

void assign_dos_names(std::vector<dir_entry>& listed) {
  std::string dos;
  for (dir_entry& entry : listed) {
    if (!other_dos_form(entry.name, dos)) continue;
    if (!named_on_disk(listed, entry, dos)) entry.converted_name = dos;
  }
}

bool same_dos_name(std::string_view disk_name, std::string_view wanted) {
  // A DOS form, and its key, is ASCII exactly when the name is.
  if (is_ascii(disk_name) != is_ascii(wanted)) return false;
  return dos_case_key(dos_form(disk_name)) == dos_case_key(dos_form(wanted));
}

dos_name_index::dos_name_index(const std::vector<dir_entry>& listed) : listed_(listed) {
  for (std::size_t at = 0; at < listed.size(); ++at) {
    const std::string& name = listed[at].dos_name();
    if (!is_ascii(name)) keys_.push_back(keyed{dos_case_key(name), at});
  }
  std::sort(keys_.begin(), keys_.end(), [](const keyed& a, const keyed& b) {
    return a.key != b.key ? a.key < b.key : a.at < b.at;
  });
}

std::vector<std::size_t> dos_name_index::matches(std::string_view wanted) const {
  const std::string dos = dos_form(wanted);
  const std::string key = dos_case_key(dos);
  const auto [first, last] = std::equal_range(
      keys_.begin(), keys_.end(), keyed{key, 0},
      [](const keyed& a, const keyed& b) { return a.key < b.key; });
  std::vector<std::size_t> found;
  for (auto it = first; it != last; ++it) found.push_back(it->at);
  const auto closeness = [&](std::size_t at) {
    const std::string& name = listed_[at].dos_name();
    return name == dos ? 0 : equal_but_for_ascii_case(name, dos) ? 1 : 2;
  };
  std::stable_sort(found.begin(), found.end(),
                   [&](std::size_t a, std::size_t b) { return closeness(a) < closeness(b); });
  return found;
}

}  // namespace os2::detail
