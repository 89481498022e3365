// Time of day.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

namespace os2 {

// Seconds since 1970-01-01 00:00 UTC, 64-bit. ZARNO_FAKE_TIME, when set to a
// number, replaces the clock (for tests).
std::int64_t now();

// The 24-character form "Wed Jun 30 21:49:08 1993" of `t` in local time,
// with English weekday and month names whatever the locale.
std::string run_start_text(std::int64_t t);

// `t` as local broken-down time.
std::tm local_time(std::int64_t t);

}  // namespace os2
