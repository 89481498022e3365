// Room left on a file system, for bounding what an unpacker may write.
#pragma once
#include <cstdint>
#include <string>

namespace os2 {

// The bytes left to unprivileged users on the file system that holds the
// Linux path `linux_path` (root's reserve not counted, so a bound drawn
// from it holds for root too); false when the file system cannot be asked.
bool free_bytes(const std::string& linux_path, std::uint64_t& bytes);

}  // namespace os2
