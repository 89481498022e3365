/*
 * Keeps the list of directories held open, and translates paths between their Linux names and
 * their descriptors' paths under /proc/self/fd. held_directory registers each directory it opens
 * and gets an id back; from then on the list owns the descriptor, and unregister_held closes it.
 * Lookups go by DOS path, Linux path, descriptor path or id.
 */
#include "held_registry.h"

#include <unistd.h>

#include <mutex>
#include <vector>

#include "name_cache.h"
#include "tree/fs_identity.h"

namespace os2::detail {

namespace {

constexpr std::string_view fd_dir = "/proc/self/fd/";

struct held_entry {
  std::uint64_t id;
  dos_parts path;
  int fd;
  std::string linux_path;
  std::string local;
  user_set steerers;
  bool own = false;
};

// Guards the list and `last_id`. It is not recursive, so the functions here that lock it do not
// call one another.
std::mutex registry_mutex;
std::vector<held_entry> registry;
std::uint64_t last_id = 0;

// Equal lists count as a prefix, and an empty one, a hold of the drive's root, matches every path.
bool is_prefix(const std::vector<std::string>& prefix, const std::vector<std::string>& parts) {
  if (prefix.size() > parts.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (compare_ignoring_case(prefix[i], parts[i]) != 0) return false;
  }
  return true;
}

// Whether `path` is `dir` or lies below it.
bool is_below(const std::string& path, const std::string& dir) {
  if (path.compare(0, dir.size(), dir) != 0) return false;
  // The character after the prefix decides: "/a/bc" starts with "/a/b" but has 'c' there, so it is
  // not below it.
  return path.size() == dir.size() || dir == "/" || path[dir.size()] == '/';
}

// Expects `path` to be `dir` or below it. "/a/b/c" with "/a" replaced by "/proc/self/fd/7" gives
// "/proc/self/fd/7/b/c"; the slash lost when `dir` is "/" is put back, and none is doubled when
// `into` is "/".
std::string rest_after(const std::string& path, const std::string& dir, const std::string& into) {
  std::string rest = path.substr(dir.size());
  if (!rest.empty() && rest[0] != '/') rest.insert(rest.begin(), '/');
  if (into == "/" && !rest.empty()) return rest;
  return into + rest;
}

}  // namespace

std::string descriptor_path(int fd) { return std::string(fd_dir) + std::to_string(fd); }

std::optional<held_prefix> longest_held_prefix(const dos_parts& path) {
  std::lock_guard<std::mutex> hold(registry_mutex);
  const held_entry* best = nullptr;
  for (const held_entry& e : registry) {
    if (e.path.drive != path.drive || e.path.root != path.root) continue;
    if (!is_prefix(e.path.parts, path.parts)) continue;
    // The latest of equal ones: a nested hold of the same directory.
    if (best == nullptr || e.path.parts.size() >= best->path.parts.size()) best = &e;
  }
  if (best == nullptr) return std::nullopt;
  // The descriptor in the result still belongs to the list, so a caller that wants to keep it
  // duplicates it, as held_directory::hold does.
  return held_prefix{best->fd, best->linux_path, best->local, best->path.parts.size(), best->id};
}

std::uint64_t register_held(const dos_parts& path, int fd, const std::string& linux_path,
                            const user_set& steerers) {
  std::lock_guard<std::mutex> hold(registry_mutex);
  // Ids start at 1, which leaves 0 for a held_directory that holds nothing.
  registry.push_back(held_entry{++last_id, path, fd, linux_path, descriptor_path(fd), steerers});
  return last_id;
}

user_set steerers_of_held(std::uint64_t id) {
  std::lock_guard<std::mutex> hold(registry_mutex);
  for (const held_entry& e : registry) {
    if (e.id == id) return e.steerers;
  }
  return {};
}

void mark_held_as_own(std::uint64_t id) {
  std::lock_guard<std::mutex> hold(registry_mutex);
  for (held_entry& e : registry) {
    if (e.id != id || e.own) continue;
    e.own = true;
    mark_own_directory(e.fd);
  }
}

void unregister_held(std::uint64_t id) {
  std::string local;
  {
    std::lock_guard<std::mutex> hold(registry_mutex);
    for (auto it = registry.begin(); it != registry.end(); ++it) {
      if (it->id != id) continue;
      // Copied out because the entry is erased before the name cache is told, which happens after
      // the lock is released.
      local = it->local;
      // Unmarked before the close: once closed, the number can be given to another directory,
      // which would then pass as marked.
      if (it->own) unmark_own_directory(it->fd);
      ::close(it->fd);
      registry.erase(it);
      break;
    }
  }
  // Its number may be the next hold's: nothing listed under it may stay.
  if (!local.empty()) note_subtree_changed(local);
}

bool is_held_local(const std::string& local_dir) {
  if (local_dir.compare(0, fd_dir.size(), fd_dir) != 0) return false;
  std::lock_guard<std::mutex> hold(registry_mutex);
  for (const held_entry& e : registry) {
    if (e.local == local_dir) return true;
  }
  return false;
}

std::string through_held(const std::string& path) {
  if (path.empty() || path.compare(0, fd_dir.size(), fd_dir) == 0) return path;
  std::lock_guard<std::mutex> hold(registry_mutex);
  const held_entry* best = nullptr;
  for (const held_entry& e : registry) {
    if (!is_below(path, e.linux_path)) continue;
    // The deepest hold wins, the latest among equals: with "/a" held as 5 and "/a/b" as 7,
    // "/a/b/c" becomes "/proc/self/fd/7/c".
    if (best == nullptr || e.linux_path.size() >= best->linux_path.size()) best = &e;
  }
  return best == nullptr ? path : rest_after(path, best->linux_path, best->local);
}

std::string by_name(const std::string& path) {
  if (path.compare(0, fd_dir.size(), fd_dir) != 0) return path;
  std::lock_guard<std::mutex> hold(registry_mutex);
  for (const held_entry& e : registry) {
    // The first match will do, since open descriptors have distinct numbers and is_below does not
    // take ".../12" for a path below ".../1".
    if (is_below(path, e.local)) return rest_after(path, e.local, e.linux_path);
  }
  return path;
}

}  // namespace os2::detail
