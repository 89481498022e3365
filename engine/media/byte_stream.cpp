/*
 * Wraps a C stream for header parsing, with helpers that build integers from single bytes. Opening
 * must succeed before anything is read or positioned, since the stream pointer is passed on
 * unchecked. The integer helpers report no error; read_exact does.
 */
#include "byte_stream.h"

#include "os2base/files.h"

bool byte_stream::open(std::string_view dos_path) {
  // Releases a file still open from an earlier call, so one object can serve several files.
  close();
  // Only a regular file: a FIFO named like a picture must not hang the run.
  file_ = os2::open_read_stream(dos_path);
  return file_ != nullptr;
}

void byte_stream::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

std::int64_t byte_stream::tell() {
  const long position = std::ftell(file_);
  return position < 0 ? -1 : position;
}

bool byte_stream::seek(std::int64_t offset) {
  return std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
}

void byte_stream::skip(std::int64_t count) {
  // A seek past the end is allowed; the next read then meets the end.
  if (count > 0) std::fseek(file_, static_cast<long>(count), SEEK_CUR);
}

static std::uint8_t low_byte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

// Two statements fix the order of the reads; inside one expression it would be unspecified. At the
// end of the file the result is 0xFFFF.
std::uint16_t read_u16_le(byte_stream& in) {
  const std::uint8_t low = low_byte(in.get());
  const std::uint8_t high = low_byte(in.get());
  return static_cast<std::uint16_t>(low | high << 8);
}

std::uint16_t read_u16_be(byte_stream& in) {
  const std::uint8_t high = low_byte(in.get());
  const std::uint8_t low = low_byte(in.get());
  return static_cast<std::uint16_t>(low | high << 8);
}

std::uint32_t read_u32_le(byte_stream& in) {
  const std::uint32_t low = read_u16_le(in);
  const std::uint32_t high = read_u16_le(in);
  return low | high << 16;
}

// On failure the bytes read so far are already in `target`.
bool read_exact(byte_stream& in, char* target, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const int c = in.get();
    if (c < 0) return false;
    target[i] = static_cast<char>(c);
  }
  return true;
}
