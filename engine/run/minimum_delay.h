// The minimum delay between two runs.
#pragma once
#include <cstdint>

// True when a run starting at `run_start` comes too early: MINDELAY is set
// and at most MINDELAY minutes have passed since `last_run`. Computed in
// 64 bits, so no MINDELAY wraps round. A `last_run` later than `run_start`
// never holds a run back.
bool too_early(std::int64_t run_start, std::int64_t last_run, std::int32_t mindelay_minutes);
