// Resolving a DOS-form path for this process's own calls: from the longest
// held prefix on (see held_registry.h), else from the drive's root by name.
#pragma once
#include <fcntl.h>

#include <string>
#include <string_view>

namespace os2::detail {

struct located {
  // The held directory the path goes on from (borrowed while it is held),
  // or AT_FDCWD.
  int dir = AT_FDCWD;
  // The rest of the path relative to `dir` ("" for the held directory
  // itself); with AT_FDCWD the whole Linux path.
  std::string rest;
  // The Linux path by name, as os2::to_linux gives it: for what outlives
  // this process's calls or leaves the process (tools, records, messages).
  std::string by_name;
  // The path for path-based calls of this process: through the held
  // directory's descriptor ("/proc/self/fd/N/rest"), else by_name. The
  // layer's own calls take it through local_at.h, which asks the kernel
  // relative to the descriptor.
  std::string local;

  bool found() const { return !local.empty(); }
  // For the *at calls: `dir` and this name.
  const char* at_name() const { return rest.empty() ? "." : rest.c_str(); }
};

// Nothing found (local empty) when the drive is not mapped or a component
// is a link this process may not follow (link_trust.h). Components that
// exist get their real spelling, the first missing one and the rest are
// kept as written.
located locate(std::string_view dos_path);

// locate(dos_path).local.
std::string local_path(std::string_view dos_path);

}  // namespace os2::detail
