// The flag masks of pages 5 and 7 travel through their fields as decimal
// text.
#pragma once
#include <cstdint>
#include <string>

// "%u" of the mask.
std::string mask_text(std::uint32_t mask);

// The text as a number: leading blanks and tabs skipped, one optional
// sign, then decimal digits in 32-bit arithmetic that wraps, negated after
// a minus; no digits give 0. mask_text's output gives the mask back.
std::uint32_t parse_mask_text(const char* text);
