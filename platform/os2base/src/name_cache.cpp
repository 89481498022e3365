#include "name_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <numeric>

#include "dos_name_listing.h"
#include "os2base/dos_names.h"
#include "held_registry.h"
#include "os2base/drives.h"
#include "local_at.h"

namespace os2::detail {

namespace {

// ASCII letters upper-cased, every other byte as it is.
constexpr std::array<unsigned char, 256> upper_bytes = [] {
  std::array<unsigned char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[byte] = static_cast<unsigned char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
  }
  return table;
}();

}  // namespace

int compare_ignoring_case(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = upper_bytes[static_cast<unsigned char>(a[i])];
    const unsigned char y = upper_bytes[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

namespace {

// The first 16 bytes of a name's listing key (ASCII letters upper-cased),
// big-endian, with the key's length: two names compare as their keys do
// from these alone unless the 16 bytes are equal and one is longer. An
// 8.3 name never is: a sort or a search over a directory's names then
// compares two pairs of integers instead of two strings a byte at a time.
struct key_prefix {
  std::uint64_t high = 0, low = 0;
  std::size_t size = 0;
};

key_prefix prefix_of(std::string_view name) {
  unsigned char bytes[16] = {};
  std::memcpy(bytes, name.data(), std::min<std::size_t>(name.size(), sizeof bytes));
  for (unsigned char& byte : bytes) byte = upper_bytes[byte];
  const auto big_endian = [&](std::size_t from) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) value = value << 8 | bytes[from + i];
    return value;
  };
  return key_prefix{big_endian(0), big_endian(8), name.size()};
}

// As compare_ignoring_case(a_name, b_name); a and b their prefixes.
int compare_prefixed(const key_prefix& a, std::string_view a_name, const key_prefix& b,
                     std::string_view b_name) {
  if (a.high != b.high) return a.high < b.high ? -1 : 1;
  if (a.low != b.low) return a.low < b.low ? -1 : 1;
  // A name holds no NUL: with equal prefixes, two keys of 16 bytes or
  // fewer are one.
  if (a.size <= 16 && b.size <= 16) return 0;
  return compare_ignoring_case(a_name, b_name);
}

// The items of `sorted` (in listing order) whose names equal `name` but
// for letter case: they lie side by side.
template <class Item>
std::pair<typename std::vector<Item>::const_iterator, typename std::vector<Item>::const_iterator>
same_but_for_case(const std::vector<Item>& sorted, std::string_view name) {
  auto first = std::lower_bound(sorted.begin(), sorted.end(), name,
                                [](const Item& item, std::string_view wanted) {
                                  return compare_ignoring_case(item.name, wanted) < 0;
                                });
  auto last = first;
  while (last != sorted.end() && compare_ignoring_case(last->name, name) == 0) ++last;
  return {first, last};
}

// A name this layer made or removed in a directory after its listing was
// read.
struct change {
  std::string name;
  bool present;
};

// One directory: what a reading found, and what this layer did there since.
// Both in listing order.
class listing {
 public:
  explicit listing(listed_entries read) : read_(std::move(read)) {
    keys_.reserve(read_->size());
    for (const dir_entry& entry : *read_) keys_.push_back(prefix_of(entry.name));
  }

  const std::vector<dir_entry>* read() const { return read_.get(); }

  // What a lookup of `name` reaches: the exact name when it is there, else
  // the spelling equal to it but for letter case that comes first in
  // listing order, else the name whose DOS form it is; with its entry of
  // the reading when it is unchanged since.
  struct spelling {
    std::string_view name;
    const dir_entry* read = nullptr;
  };
  std::optional<spelling> look_up(std::string_view name) const {
    if (auto on_disk = look_up_on_disk(name)) return on_disk;
    return is_ascii(name) ? std::nullopt : look_up_dos_name(name);
  }

  // The entry whose name as the DOS side sees it is `name`, or whose name
  // this layer made since is (code page 850 letters in any case).
  std::optional<spelling> look_up_dos_name(std::string_view name) const {
    if (!dos_names_) dos_names_ = std::make_unique<dos_name_index>(*read_);
    for (const std::size_t at : dos_names_->matches(name)) {
      const std::string& disk_name = (*read_)[at].name;
      const auto reached = look_up_on_disk(disk_name);
      if (reached && reached->name == disk_name) return reached;
    }
    for (const change& c : changes_) {
      if (c.present && same_dos_name(c.name, name)) return spelling{c.name};
    }
    return std::nullopt;
  }

  std::optional<spelling> look_up_on_disk(std::string_view name) const {
    const auto [made, made_end] = same_but_for_case(changes_, name);
    const auto [listed, listed_end] = listed_but_for_case(name);
    const auto change_of = [&, made = made, made_end = made_end](std::string_view spelled) {
      for (auto c = made; c != made_end; ++c) {
        if (c->name == spelled) return &*c;
      }
      return static_cast<const change*>(nullptr);
    };
    if (const change* exact = change_of(name)) {
      if (exact->present) return spelling{exact->name};
    } else {
      for (auto entry = listed; entry != listed_end; ++entry) {
        if (entry->name == name) return spelling{entry->name, &*entry};
      }
    }
    std::optional<spelling> first;
    for (auto entry = listed; entry != listed_end; ++entry) {
      if (change_of(entry->name) == nullptr) {
        first = spelling{entry->name, &*entry};
        break;
      }
    }
    for (auto c = made; c != made_end; ++c) {
      if (!c->present) continue;
      if (!first || listed_before(c->name, first->name)) first = spelling{c->name};
      break;
    }
    return first;
  }

  void set(const std::string& name, bool present) {
    const auto at = std::lower_bound(
        changes_.begin(), changes_.end(), name,
        [](const change& c, const std::string& wanted) { return listed_before(c.name, wanted); });
    if (at != changes_.end() && at->name == name) {
      at->present = present;
    } else {
      changes_.insert(at, change{name, present});
    }
  }

 private:
  // same_but_for_case() over the reading, by the names' prefixes.
  std::pair<std::vector<dir_entry>::const_iterator, std::vector<dir_entry>::const_iterator>
  listed_but_for_case(std::string_view name) const {
    const key_prefix wanted = prefix_of(name);
    const auto before = [&](std::size_t at) {
      return compare_prefixed(keys_[at], (*read_)[at].name, wanted, name);
    };
    std::size_t first = 0, count = read_->size();
    while (count > 0) {
      const std::size_t half = count / 2;
      if (before(first + half) < 0) {
        first += half + 1;
        count -= half + 1;
      } else {
        count = half;
      }
    }
    std::size_t last = first;
    while (last < read_->size() && before(last) == 0) ++last;
    const auto begin = read_->begin();
    return {begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(last)};
  }

  listed_entries read_;
  std::vector<key_prefix> keys_;  // of the reading's names, side by side with them
  std::vector<change> changes_;
  mutable std::unique_ptr<dos_name_index> dos_names_;  // made at the first lookup that needs it
};

std::mutex cache_mutex;
// The listings of the directories held (see held_registry.h), by their
// descriptor paths, let go with them, and of at most one other directory:
// memory is bounded by the directories a run works at the moment, never
// by all it has worked. Ordered so that a removed directory's cached
// subdirectories can be found.
std::map<std::string, listing, std::less<>> cache;
// The one directory not held whose listing is kept ("" for none).
std::string unheld_kept;
// The listing looked up last: the lookups of an area's files, one after
// another in one directory, need not search the map each time. Reset
// whenever a listing is dropped.
auto last_used = cache.end();

// Keeps `read` as the listing of `dir`; a directory not held takes the
// place of the one kept before. The cache must be held.
std::map<std::string, listing, std::less<>>::iterator keep_listing(const std::string& dir,
                                                                   listed_entries read) {
  if (!is_held_local(dir)) {
    if (!unheld_kept.empty() && unheld_kept != dir) {
      cache.erase(unheld_kept);
      last_used = cache.end();
    }
    unheld_kept = dir;
  }
  return cache.insert_or_assign(dir, listing(std::move(read))).first;
}

// The kept listing of `dir`, or null. The cache must be held.
listing* kept_listing(const std::string& dir) {
  if (last_used != cache.end() && last_used->first == dir) return &last_used->second;
  auto it = cache.find(dir);
  if (it == cache.end()) return nullptr;
  last_used = it;
  return &it->second;
}

// The names in `dir`, for lookups only (no status), kept.
listing* load_listing(const std::string& dir) {
  if (listing* kept = kept_listing(dir)) return kept;
  DIR* d = local_opendir(dir);
  if (d == nullptr) return nullptr;
  std::vector<dir_entry> names;
  while (const dirent* e = readdir(d)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    names.push_back(dir_entry{});
    names.back().name = name;
  }
  closedir(d);
  std::vector<dir_entry> sorted = in_listing_order(names);
  assign_dos_names(sorted);
  auto read = std::make_shared<const std::vector<dir_entry>>(std::move(sorted));
  last_used = keep_listing(dir, std::move(read));
  return &last_used->second;
}

}  // namespace

// Positions are sorted by the prefixes of upper-cased keys made once, so
// that most comparisons are of integers and each entry is moved once
// instead of at every step of the sort.
std::vector<dir_entry> in_listing_order(std::vector<dir_entry>& found) {
  std::vector<key_prefix> keys;
  keys.reserve(found.size());
  for (const dir_entry& entry : found) keys.push_back(prefix_of(entry.name));
  std::vector<std::uint32_t> order(found.size());
  std::iota(order.begin(), order.end(), 0u);
  // Strings compare bytes as unsigned, the shorter first, as listed_before.
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const int by_key = compare_prefixed(keys[a], found[a].name, keys[b], found[b].name);
    return by_key != 0 ? by_key < 0 : found[a].name < found[b].name;
  });
  std::vector<dir_entry> sorted;
  sorted.reserve(found.size());
  for (const std::uint32_t at : order) sorted.push_back(std::move(found[at]));
  return sorted;
}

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
  struct stat st;
  listing* l = kept_listing(dir);
  if (l == nullptr && !is_held_local(dir)) {
    // A directory neither held nor listed: the exact name without reading
    // the directory (an exact match comes first anyway), else one pass
    // over it that keeps nothing.
    if (local_stat(join_linux_path(dir, name), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      found.spelled = std::string(name);
      found.seen_not_link = !S_ISLNK(st.st_mode);
    } else if (DIR* d = local_opendir(dir)) {
      found.spelled = first_spelling(d, name);
      if (!found.spelled && !is_ascii(name)) {
        rewinddir(d);
        found.spelled = first_dos_spelling(d, name);
      }
      closedir(d);
    }
    return found;
  }
  if (l == nullptr) l = load_listing(dir);
  if (l != nullptr) {
    found.same_reading = read != nullptr && l->read() == read;
    if (const auto spelled = l->look_up(name)) {
      found.spelled = std::string(spelled->name);
      if (found.same_reading) found.listed = spelled->read;
      return found;
    }
  }
  // Another process may have made it since the listing was read, or the
  // directory may be searchable but not readable.
  if (local_stat(join_linux_path(dir, name), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    found.spelled = std::string(name);
    found.seen_not_link = !S_ISLNK(st.st_mode);
    if (l != nullptr) l->set(*found.spelled, true);
  }
  return found;
}

std::optional<std::string> first_spelling(DIR* d, std::string_view name) {
  std::optional<std::string> first;
  while (const dirent* e = readdir(d)) {
    const std::string_view found = e->d_name;
    if (found == "." || found == ".." || compare_ignoring_case(found, name) != 0) continue;
    if (found == name) return std::string(found);
    if (!first || listed_before(found, *first)) first = std::string(found);
  }
  return first;
}

std::optional<std::string> first_dos_spelling(DIR* d, std::string_view name) {
  // The names' DOS forms depend on each other (a form another name on disk
  // has stays with that name), so the whole directory is read, then let go.
  std::vector<dir_entry> names;
  while (const dirent* e = readdir(d)) {
    const std::string_view found = e->d_name;
    if (found == "." || found == "..") continue;
    names.emplace_back();
    names.back().name = found;
  }
  std::vector<dir_entry> listed = in_listing_order(names);
  assign_dos_names(listed);
  const std::vector<std::size_t> matches = dos_name_index(listed).matches(name);
  if (matches.empty()) return std::nullopt;
  return listed[matches.front()].name;
}

std::optional<std::string> find_entry(const std::string& dir, const std::string& name) {
  return find_listed_entry(dir, name, nullptr).spelled;
}

void remember_listing(const std::string& dir, listed_entries read) {
  std::lock_guard<std::mutex> hold(cache_mutex);
  last_used = keep_listing(dir, std::move(read));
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

std::string join_linux_path(const std::string& dir, std::string_view name) {
  std::string path = dir == "/" ? "/" : dir + "/";
  path += name;
  return path;
}

void note_created(const std::string& linux_path) {
  std::string dir, name;
  split_linux_path(through_held(linux_path), dir, name);
  std::lock_guard<std::mutex> hold(cache_mutex);
  auto it = cache.find(dir);
  if (it != cache.end()) it->second.set(name, true);
}

namespace {

// Drops the cached listings of the directory `linux_path` and of every
// directory below it. The cache must be held.
void drop_subtree(const std::string& linux_path) {
  const std::string prefix = linux_path + "/";
  last_used = cache.end();
  cache.erase(linux_path);
  if (unheld_kept.compare(0, linux_path.size(), linux_path) == 0 &&
      (unheld_kept.size() == linux_path.size() || unheld_kept[linux_path.size()] == '/')) {
    unheld_kept.clear();
  }
  for (auto sub = cache.lower_bound(prefix);
       sub != cache.end() && sub->first.compare(0, prefix.size(), prefix) == 0;) {
    sub = cache.erase(sub);
  }
}

}  // namespace

void note_removed(const std::string& linux_path) {
  const std::string path = through_held(linux_path);
  std::string dir, name;
  split_linux_path(path, dir, name);
  std::lock_guard<std::mutex> hold(cache_mutex);
  auto it = cache.find(dir);
  if (it != cache.end()) it->second.set(name, false);
  // A removed or renamed directory takes its cached subtree with it.
  drop_subtree(path);
}

void note_subtree_changed(const std::string& linux_path) {
  const std::string path = through_held(linux_path);
  std::lock_guard<std::mutex> hold(cache_mutex);
  drop_subtree(path);
}

void forget_listing(const std::string& dir) {
  std::lock_guard<std::mutex> hold(cache_mutex);
  last_used = cache.end();
  cache.erase(dir);
  if (dir == unheld_kept) unheld_kept.clear();
}

void forget_all_listings() {
  std::lock_guard<std::mutex> hold(cache_mutex);
  last_used = cache.end();
  cache.clear();
  unheld_kept.clear();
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
