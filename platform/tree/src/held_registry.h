// The directories this process holds open (see tree/held_directory.h), by
// the DOS path they were held by. The layer resolves a path by its longest
// held prefix and goes on from that descriptor, so that what was checked
// when the directory was held is what every later call uses.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "dos_parts.h"
#include "tree/steering_users.h"

namespace os2::detail {

struct held_prefix {
  int fd = -1;
  std::string linux_path;  // its Linux path by name when it was held
  std::string local;       // "/proc/self/fd/N": the directory itself
  std::size_t depth = 0;   // components of the path it stands for
  std::uint64_t id = 0;    // to let it go by, and to ask steerers_of_held
};

// The held directory whose DOS path is the longest prefix of `path`
// (components compared as names are, compare_ignoring_case).
std::optional<held_prefix> longest_held_prefix(const dos_parts& path);

// Registers `fd`, a directory reached from `path` and found at
// `linux_path`, whose way there `steerers` may change; the registry owns
// the descriptor from now on. The id to let it go by.
std::uint64_t register_held(const dos_parts& path, int fd, const std::string& linux_path,
                            const user_set& steerers);
// The steerers registered with a held directory; none for an unknown id.
user_set steerers_of_held(std::uint64_t id);
// Marks the held directory as one the run works in for itself
// (fs_identity.h); its mark goes with it.
void mark_held_as_own(std::uint64_t id);
// Closes the descriptor and drops the listing kept for it.
void unregister_held(std::uint64_t id);

// The path of a held directory's descriptor ("/proc/self/fd/N"), through
// which every path-based call of this process reaches that very directory.
std::string descriptor_path(int fd);

// Whether `local_dir` is a held directory's descriptor path (its listing
// may be kept while it is held).
bool is_held_local(const std::string& local_dir);

// `path` (a Linux path by name or a descriptor path) as the path that
// reaches the same file through the held directories: a path below a held
// directory's Linux path goes through its descriptor.
std::string through_held(const std::string& path);
// The reverse: a descriptor path as the Linux path by name, for what
// outlives this process or leaves it (records, tools, messages).
std::string by_name(const std::string& path);

}  // namespace os2::detail
