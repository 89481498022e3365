#include "name_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "os2base/drives.h"
#include "os2base/files.h"

namespace os2::detail {

namespace {

struct listing {
  std::unordered_set<std::string> names;
  // folded name -> spellings in directory order (almost always one)
  std::unordered_map<std::string, std::vector<std::string>> by_folded;

  void add(const std::string& name) {
    if (!names.insert(name).second) return;
    // Kept in listing order, so the first one is what a listing shows first.
    auto& spellings = by_folded[fold_case(name)];
    spellings.insert(std::upper_bound(spellings.begin(), spellings.end(), name,
                                      [](const std::string& a, const std::string& b) {
                                        return os2::listed_before(a, b);
                                      }),
                     name);
  }
  void remove(const std::string& name) {
    if (names.erase(name) == 0) return;
    auto it = by_folded.find(fold_case(name));
    if (it == by_folded.end()) return;
    auto& spellings = it->second;
    for (auto s = spellings.begin(); s != spellings.end(); ++s) {
      if (*s == name) {
        spellings.erase(s);
        break;
      }
    }
    if (spellings.empty()) by_folded.erase(it);
  }
};

std::mutex cache_mutex;
// Ordered so that a removed directory's cached subdirectories can be found.
std::map<std::string, listing> cache;

std::string join(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

listing* load_listing(const std::string& dir) {
  auto it = cache.find(dir);
  if (it != cache.end()) return &it->second;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return nullptr;
  listing fresh;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    fresh.add(name);
  }
  closedir(d);
  return &(cache[dir] = std::move(fresh));
}

}  // namespace

std::string fold_case(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

std::optional<std::string> find_entry(const std::string& dir, const std::string& name) {
  std::lock_guard<std::mutex> hold(cache_mutex);
  listing* l = load_listing(dir);
  if (l != nullptr) {
    if (l->names.count(name) != 0) return name;
    auto it = l->by_folded.find(fold_case(name));
    if (it != l->by_folded.end() && !it->second.empty()) return it->second.front();
  }
  // Another process may have made it since the listing was read, or the
  // directory may be searchable but not readable.
  struct stat st;
  if (lstat(join(dir, name).c_str(), &st) == 0) {
    if (l != nullptr) l->add(name);
    return name;
  }
  return std::nullopt;
}

void remember_listing(const std::string& dir, const std::vector<std::string>& names) {
  std::lock_guard<std::mutex> hold(cache_mutex);
  listing fresh;
  for (const auto& n : names) fresh.add(n);
  cache[dir] = std::move(fresh);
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
  if (it != cache.end()) it->second.add(name);
}

void note_removed(const std::string& linux_path) {
  std::string dir, name;
  split_linux_path(linux_path, dir, name);
  std::lock_guard<std::mutex> hold(cache_mutex);
  auto it = cache.find(dir);
  if (it != cache.end()) it->second.remove(name);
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
  auto upper = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
  };
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (upper(a[i]) != upper(b[i])) return upper(a[i]) < upper(b[i]);
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Equal but for letter case: the exact bytes decide, so the order is total.
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y;
  }
  return false;
}

}  // namespace os2
