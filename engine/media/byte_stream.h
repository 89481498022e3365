// A picture or sound file read byte by byte through a buffered stream.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class byte_stream {
 public:
  byte_stream() = default;
  ~byte_stream() { close(); }
  byte_stream(const byte_stream&) = delete;
  byte_stream& operator=(const byte_stream&) = delete;

  // Opens the DOS-form path for binary reading. false when it cannot be.
  bool open(std::string_view dos_path);
  bool is_open() const { return file_ != nullptr; }
  void close();

  // The next byte as 0..255, or -1 at the end of the file (or on an error).
  int get() { return std::getc(file_); }
  // True once a read has met the end of the file.
  bool at_end() const { return std::feof(file_) != 0 || std::ferror(file_) != 0; }
  // True when a read failed for another reason than the end of the file.
  bool read_failed() const { return std::ferror(file_) != 0; }
  // Position of the next byte; -1 when it cannot be obtained.
  std::int64_t tell();
  bool seek(std::int64_t offset);
  // Passes over `count` bytes; a count past the end leaves the stream there.
  void skip(std::int64_t count);

 private:
  std::FILE* file_ = nullptr;
};

// Multi-byte fields; a byte past the end of the file reads as 0xFF, as the
// end-of-file value of the stream does when it is kept in one byte.
std::uint16_t read_u16_le(byte_stream& in);
std::uint16_t read_u16_be(byte_stream& in);
std::uint32_t read_u32_le(byte_stream& in);
// Exactly `count` bytes; false when the file ends first.
bool read_exact(byte_stream& in, char* target, std::size_t count);
