#include "mask_text.h"

std::string mask_text(std::uint32_t mask) { return std::to_string(mask); }

std::uint32_t parse_mask_text(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  std::uint32_t value = 0;  // unsigned, so that the wrap is defined
  for (; *text >= '0' && *text <= '9'; ++text) value = value * 10u + static_cast<std::uint32_t>(*text - '0');
  return negative ? 0u - value : value;
}
