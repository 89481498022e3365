/*
 * Keeps one scratch directory for the whole process and builds every path it hands out from it.
 * Setup and write errors end in the same abort as a failed check.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "os2base/drives.h"
#include "os2base/files.h"
#include "temp_dir.h"

namespace fuzz {

namespace {

const zt::temp_dir& scratch() {
  // Made by the first call that needs it; later calls get the same directory.
  static const zt::temp_dir dir;
  if (dir.path().empty()) fail("no scratch directory");
  return dir;
}

}  // namespace

std::string scratch_linux_path(std::string_view name) { return scratch() / name; }

std::string scratch_dos_dir() { return os2::to_dos(scratch().path()) + "\\"; }

std::string put_file(std::string_view name, std::string_view bytes) {
  const std::string path = scratch_dos_dir() + std::string(name);
  if (!os2::write_file(path, bytes)) fail("cannot write " + path);
  return path;
}

std::string shown(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    // Unsigned, so that a byte from 0x80 up prints as two hex digits: 0xFF gives \xFF.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out + "\"";
}

void fail(std::string_view what) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
