/*
 * Checks a zip archive from its end backwards: the tail of the file is searched for the end
 * record, then the central directory in front of it is read and walked entry by entry. The
 * directory is found by its size, not by its stored offset, so data in front of the archive does
 * no harm. The packed data itself is not read.
 */
#include "zip_directory.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "os2base/files.h"

namespace {

// The bytes "PK" 5 6 and "PK" 1 2, read as little-endian numbers.
constexpr std::uint32_t end_signature = 0x06054b50;
constexpr std::uint32_t entry_signature = 0x02014b50;
constexpr std::size_t end_size = 22;
constexpr std::size_t longest_comment = 0xFFFF;
constexpr std::size_t entry_size = 46;

// Little-endian number of up to 4 bytes: 2C 01 gives 300. The caller makes sure that at + width
// lies within bytes.
std::uint32_t le(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// A short read counts as failure; a length of 0 succeeds, as an archive without entries needs.
bool read_at(std::FILE* f, std::uint64_t at, std::size_t length, std::string& out) {
  out.assign(length, '\0');
  return fseeko(f, static_cast<off_t>(at), SEEK_SET) == 0 &&
         std::fread(out.data(), 1, length, f) == length;
}

}  // namespace

bool has_whole_zip_directory(const std::string& dos_path) {
  const os2::file_status status = os2::query_file_info(dos_path);
  // The size check also keeps tail_size - end_size below from wrapping.
  if (!status.exists || !status.is_regular || status.size < end_size) return false;
  std::unique_ptr<std::FILE, file_closer> f(os2::open_read_stream(dos_path, os2::share::deny_write));
  if (!f) return false;
  const std::uint64_t size = status.size;
  const std::size_t tail_size =
      static_cast<std::size_t>(std::min<std::uint64_t>(size, end_size + longest_comment));
  std::string tail;
  if (!read_at(f.get(), size - tail_size, tail_size, tail)) return false;
  // The end record: the last one whose comment reaches exactly to the end.
  for (std::size_t at = tail_size - end_size + 1; at-- > 0;) {
    // In a tail of 125 bytes, a record at 100 with a 3-byte comment fits: 100 + 22 + 3 = 125.
    if (le(tail, at, 4) != end_signature || at + end_size + le(tail, at + 20, 2) != tail_size) {
      continue;
    }
    const std::uint32_t entries = le(tail, at + 10, 2);
    const std::uint32_t directory_size = le(tail, at + 12, 4);
    const std::uint64_t end_at = size - tail_size + at;
    // A zip64 archive keeps its numbers elsewhere: no list archive is one.
    if (entries == 0xFFFF || directory_size == 0xFFFFFFFF) return true;
    // Otherwise the subtraction below would wrap.
    if (directory_size > end_at) return false;
    std::string directory;
    if (!read_at(f.get(), end_at - directory_size, directory_size, directory)) return false;
    std::size_t pos = 0;
    for (std::uint32_t n = 0; n < entries; ++n) {
      // The fixed part must fit before its length fields are read.
      if (pos + entry_size > directory.size() || le(directory, pos, 4) != entry_signature) {
        return false;
      }
      // Name, extra field and comment follow the fixed part: a 5-byte name alone makes 51.
      pos += entry_size + le(directory, pos + 28, 2) + le(directory, pos + 30, 2) +
             le(directory, pos + 32, 2);
    }
    // Bytes left over, or a last entry running past the end, contradict the record's count.
    return pos == directory.size();
  }
  return false;
}
