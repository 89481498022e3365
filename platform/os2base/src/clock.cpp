// Time of day, with a fake clock for tests.
#include "os2base/clock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace os2 {

std::int64_t now() {
  if (const char* fake = std::getenv("ZARNO_FAKE_TIME")) {
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(fake, &end, 10);
    if (end != fake && *end == '\0' && errno == 0) return value;
  }
  return static_cast<std::int64_t>(std::time(nullptr));
}

std::tm local_time(std::int64_t t) {
  std::tm parts{};
  std::time_t when = static_cast<std::time_t>(t);
  localtime_r(&when, &parts);
  return parts;
}

std::string run_start_text(std::int64_t t) {
  // Written out by hand: asctime's names would follow the locale in some
  // C libraries, and the stored form is always English.
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm parts = local_time(t);
  char text[64];
  std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d",
                days[(parts.tm_wday % 7 + 7) % 7], months[(parts.tm_mon % 12 + 12) % 12],
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                parts.tm_year + 1900);
  return text;
}

}  // namespace os2
