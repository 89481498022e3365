// To which lists an area belongs, by its level and flags.
#pragma once
#include <cstdint>
#include "board_entry.h"
#include "engine_settings.h"

// With `all_of` 0: some flag in common; else every flag of `mask` set
// (so an empty mask then matches every area).
bool flags_match(flag_mask area_flags, flag_mask mask, std::int32_t all_of);

enum class area_class { left_out, special, listed };

area_class classify_area(const board_entry& board, const engine_settings& settings);

// Level at or above IG-LEVEL, or matching IG-FLAG.
bool is_left_out(const board_entry& board, const engine_settings& settings);
