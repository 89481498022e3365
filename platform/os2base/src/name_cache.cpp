#include "name_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "os2base/drives.h"

namespace os2::detail {

namespace {

char upper(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
}

// The first part of listed_before's order: ASCII letters compared
// upper-cased, every byte as unsigned, then the shorter name first. Zero
// for names equal but for letter case.
int compare_ignoring_case(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(upper(a[i]));
    const auto y = static_cast<unsigned char>(upper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

// A name this layer made or removed in a directory after its listing was
// read.
struct change {
  std::string name;
  bool present;
};

// One directory: what a reading found, and what this layer did there since.
// Both in listing order, so that the spellings of a name that differ only
// in letter case lie side by side.
class listing {
 public:
  explicit listing(listed_entries read) : read_(std::move(read)) {}

  const std::vector<dir_entry>* read() const { return read_.get(); }

  // The entry of the reading with exactly this name, also when it has
  // changed since.
  const dir_entry* read_entry(std::string_view name) const {
    const auto at = std::lower_bound(
        read_->begin(), read_->end(), name,
        [](const dir_entry& entry, std::string_view wanted) { return listed_before(entry.name, wanted); });
    return at != read_->end() && at->name == name ? &*at : nullptr;
  }

  // The name as this layer made or removed it since the reading, if it did.
  const change* changed(std::string_view name) const {
    const auto at = change_at(name);
    return at != changes_.end() && at->name == name ? &*at : nullptr;
  }

  // The spelling equal to `name` but for letter case that comes first in
  // listing order, and its entry of the reading when it is unchanged since.
  struct spelling {
    std::string_view name;
    const dir_entry* read = nullptr;
  };
  std::optional<spelling> first_ignoring_case(std::string_view name) const {
    std::optional<spelling> first;
    auto entry = std::lower_bound(read_->begin(), read_->end(), name,
                                  [](const dir_entry& e, std::string_view wanted) {
                                    return compare_ignoring_case(e.name, wanted) < 0;
                                  });
    for (; entry != read_->end() && compare_ignoring_case(entry->name, name) == 0; ++entry) {
      if (changed(entry->name) == nullptr) {
        first = spelling{entry->name, &*entry};
        break;
      }
    }
    auto made = std::lower_bound(changes_.begin(), changes_.end(), name,
                                 [](const change& c, std::string_view wanted) {
                                   return compare_ignoring_case(c.name, wanted) < 0;
                                 });
    for (; made != changes_.end() && compare_ignoring_case(made->name, name) == 0; ++made) {
      if (!made->present) continue;
      if (!first || listed_before(made->name, first->name)) first = spelling{made->name};
      break;
    }
    return first;
  }

  void set(const std::string& name, bool present) {
    const auto at = change_at(name);
    if (at != changes_.end() && at->name == name) {
      at->present = present;
    } else {
      changes_.insert(at, change{name, present});
    }
  }

 private:
  std::vector<change>::iterator change_at(std::string_view name) {
    return std::lower_bound(changes_.begin(), changes_.end(), name,
                            [](const change& c, std::string_view wanted) { return listed_before(c.name, wanted); });
  }
  std::vector<change>::const_iterator change_at(std::string_view name) const {
    return const_cast<listing*>(this)->change_at(name);
  }

  listed_entries read_;
  std::vector<change> changes_;
};

std::mutex cache_mutex;
// Ordered so that a removed directory's cached subdirectories can be found.
std::map<std::string, listing, std::less<>> cache;

std::string join(const std::string& dir, std::string_view name) {
  std::string path = dir == "/" ? "/" : dir + "/";
  path += name;
  return path;
}

// The names in `dir`, for lookups only (no status).
listing* load_listing(const std::string& dir) {
  auto it = cache.find(dir);
  if (it != cache.end()) return &it->second;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return nullptr;
  std::vector<dir_entry> names;
  while (const dirent* e = readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    names.push_back(dir_entry{});
    names.back().name = name;
  }
  closedir(d);
  std::sort(names.begin(), names.end(),
            [](const dir_entry& a, const dir_entry& b) { return listed_before(a.name, b.name); });
  auto read = std::make_shared<const std::vector<dir_entry>>(std::move(names));
  return &cache.insert_or_assign(dir, listing(std::move(read))).first->second;
}

}  // namespace

std::string fold_case(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

found_entry find_listed_entry(const std::string& dir, std::string_view name,
                              const std::vector<dir_entry>* read) {
  std::lock_guard<std::mutex> hold(cache_mutex);
  found_entry found;
  listing* l = load_listing(dir);
  if (l != nullptr) {
    found.same_reading = read != nullptr && l->read() == read;
    // The exact name first.
    if (const change* made = l->changed(name)) {
      if (made->present) {
        found.spelled = std::string(name);
        return found;
      }
    } else if (const dir_entry* entry = l->read_entry(name)) {
      found.spelled = std::string(name);
      if (found.same_reading) found.listed = entry;
      return found;
    }
    if (const auto first = l->first_ignoring_case(name)) {
      found.spelled = std::string(first->name);
      if (found.same_reading) found.listed = first->read;
      return found;
    }
  }
  // Another process may have made it since the listing was read, or the
  // directory may be searchable but not readable.
  struct stat st;
  if (lstat(join(dir, name).c_str(), &st) == 0) {
    found.spelled = std::string(name);
    if (l != nullptr) l->set(*found.spelled, true);
  }
  return found;
}

std::optional<std::string> find_entry(const std::string& dir, const std::string& name) {
  return find_listed_entry(dir, name, nullptr).spelled;
}

void remember_listing(const std::string& dir, listed_entries read) {
  std::lock_guard<std::mutex> hold(cache_mutex);
  cache.insert_or_assign(dir, listing(std::move(read)));
}

void split_linux_path(const std::string& path, std::string& dir, std::string& name) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) {
    dir = ".";
    name = path;
  } else if (slash == 0) {
    dir = "/";
    name = path.substr(1);
  } else {
    dir = path.substr(0, slash);
    name = path.substr(slash + 1);
  }
}

void note_created(const std::string& linux_path) {
  std::string dir, name;
  split_linux_path(linux_path, dir, name);
  std::lock_guard<std::mutex> hold(cache_mutex);
  auto it = cache.find(dir);
  if (it != cache.end()) it->second.set(name, true);
}

void note_removed(const std::string& linux_path) {
  std::string dir, name;
  split_linux_path(linux_path, dir, name);
  std::lock_guard<std::mutex> hold(cache_mutex);
  auto it = cache.find(dir);
  if (it != cache.end()) it->second.set(name, false);
  // A removed or renamed directory takes its cached subtree with it.
  std::string prefix = linux_path + "/";
  cache.erase(linux_path);
  for (auto sub = cache.lower_bound(prefix);
       sub != cache.end() && sub->first.compare(0, prefix.size(), prefix) == 0;) {
    sub = cache.erase(sub);
  }
}

void forget_listing(const std::string& dir) {
  std::lock_guard<std::mutex> hold(cache_mutex);
  cache.erase(dir);
}

void forget_all_listings() {
  std::lock_guard<std::mutex> hold(cache_mutex);
  cache.clear();
}

}  // namespace os2::detail

namespace os2 {

void forget_cached_listings() { detail::forget_all_listings(); }

bool listed_before(std::string_view a, std::string_view b) {
  const int ignoring_case = detail::compare_ignoring_case(a, b);
  if (ignoring_case != 0) return ignoring_case < 0;
  // Equal but for letter case: the exact bytes decide, so the order is total.
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y;
  }
  return false;
}

}  // namespace os2
