// The editor's own resources: its window icon (pointer 200), the bitmap
// of the product-information box (4000) and its help table (5000).
#pragma once
#include "pm/resources.h"

inline constexpr unsigned znsetup_icon_id = 200;
inline constexpr unsigned znsetup_bitmap_id = 4000;
inline constexpr unsigned znsetup_help_table_id = 5000;

extern const zpm_resource znsetup_resources[];
