#include "minimum_delay.h"

bool too_early(std::int64_t run_start, std::int64_t last_run, std::int32_t mindelay_minutes) {
  if (mindelay_minutes == 0) return false;
  // A last run in the future comes from a clock set wrong once or a damaged
  // profile; it would refuse every run until -D, -F or -U.
  if (last_run > run_start) return false;
  return run_start <= last_run + static_cast<std::int64_t>(mindelay_minutes) * 60;
}
