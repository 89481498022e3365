// The old run-date file zarno.run: the time of the last run in seconds
// since 1970, as decimal text.
#pragma once
#include <cstdint>
#include <string_view>

// The number the text begins with: leading white space and a sign allowed,
// digits up to the first other character; 0 without a number. Saturates
// instead of overflowing.
std::int64_t run_date_from_text(std::string_view text);

// The four bytes of LASTRUN hold an unsigned count (the engine reads them
// so): times before 1970 become 0, times beyond the last second they hold
// stay at that second.
std::uint32_t stored_run_date(std::int64_t seconds);
