// Draws values from a fuzzer's input, front to back; past the end every
// value is 0 and every text empty.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

class byte_source {
 public:
  byte_source(const std::uint8_t* data, std::size_t size)
      : text_(reinterpret_cast<const char*>(data), size) {}

  bool empty() const { return text_.empty(); }
  std::uint8_t byte() {
    if (text_.empty()) return 0;
    const auto value = static_cast<std::uint8_t>(text_.front());
    text_.remove_prefix(1);
    return value;
  }
  std::uint32_t number(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | byte();
    return value;
  }
  bool flag() { return byte() & 1; }
  // Up to `most` bytes.
  std::string_view take(std::size_t most) {
    const std::string_view part = text_.substr(0, most);
    text_.remove_prefix(part.size());
    return part;
  }
  std::string_view rest() { return take(text_.size()); }

 private:
  std::string_view text_;
};

}  // namespace fuzz
