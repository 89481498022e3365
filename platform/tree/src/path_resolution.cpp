#include "path_resolution.h"

#include "dos_parts.h"
#include "held_registry.h"
#include "link_trust.h"
#include "name_cache.h"
#include "os2base/dos_names.h"

namespace os2::detail {

located locate(std::string_view dos_path) {
  located at;
  dos_parts path;
  if (!split_dos_path(dos_path, path)) return at;
  std::size_t from = 0;
  std::string by_name = path.root, local = path.root;
  if (const auto held = longest_held_prefix(path)) {
    at.dir = held->fd;
    by_name = held->linux_path;
    local = held->local;
    from = held->depth;
  }
  std::string rest;
  bool resolving = true;
  for (std::size_t i = from; i < path.parts.size(); ++i) {
    const std::string& part = path.parts[i];
    std::string spelled = part;
    bool seen_not_link = false;
    if (resolving) {
      // Looked up in the listing kept while the directory is held, or in
      // the directory itself.
      found_entry found = find_listed_entry(local, part, nullptr);
      seen_not_link = found.seen_not_link;
      if (found.spelled) spelled = std::move(*found.spelled);
      else resolving = false;
    }
    // A name no file has yet is made as the disk's names are.
    if (!resolving && !is_ascii(part)) spelled = disk_name_to_create(part);
    by_name = join_linux_path(by_name, spelled);
    local = join_linux_path(local, spelled);
    rest = rest.empty() ? spelled : rest + "/" + spelled;
    // A link that may not be followed leads nowhere: neither the directory
    // nor the file it stands for is reached through it.
    if (resolving && !seen_not_link && !may_follow_at(at.dir, at.dir == AT_FDCWD ? local.c_str() : rest.c_str())) {
      return located{};
    }
  }
  at.rest = at.dir == AT_FDCWD ? local : rest;
  at.by_name = std::move(by_name);
  at.local = std::move(local);
  return at;
}

std::string local_path(std::string_view dos_path) { return locate(dos_path).local; }

}  // namespace os2::detail
