// What the harnesses share: a scratch directory for readers that take a
// path, and the check that turns a broken promise into a crash report.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Writes `bytes` to `name` in this process's scratch directory (made on
// first use, removed at exit) and returns the file's DOS-form path.
std::string put_file(std::string_view name, std::string_view bytes);
// The DOS-form path of the scratch directory, ending in '\'.
std::string scratch_dos_dir();
// The Linux path of `name` in the scratch directory.
std::string scratch_linux_path(std::string_view name);

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// `bytes` quoted, with every byte outside printable ASCII as \xHH, for
// failure messages.
std::string shown(std::string_view bytes);

// Prints what went wrong and aborts, so that the fuzzer keeps the input.
[[noreturn]] void fail(std::string_view what);
inline void check(bool holds, std::string_view what) {
  if (!holds) fail(what);
}

}  // namespace fuzz
