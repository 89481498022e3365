/*
 * Keeps the time of the last run as four bytes, low byte first, in the settings profile whose path
 * is built from `instdir`. Writing clamps the time to an unsigned 32-bit value and splits it;
 * reading joins the bytes again and widens them. Each access opens the profile and closes it
 * again, so no handle outlives a call.
 */
#include "last_run.h"

#include "os2base/profile.h"
#include "profilekeys/instdir.h"
#include "profilekeys/profile_key_table.h"

namespace pk = profile_keys;

std::uint32_t last_run_stored(std::int64_t time) {
  if (time < 0) return 0;
  if (time > static_cast<std::int64_t>(UINT32_MAX)) return UINT32_MAX;
  return static_cast<std::uint32_t>(time);
}

std::int64_t last_run_from_bytes(const unsigned char bytes[4]) {
  // Without the cast, a top byte of 0x80 or more would reach the sign bit of int; with it, FF FF
  // FF FF gives 4294967295.
  return static_cast<std::int64_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::int64_t read_last_run(HAB hab, const std::string& instdir) {
  HINI ini = PrfOpenProfile(hab, pk::settings_profile_path(instdir).c_str());
  unsigned char bytes[4] = {0, 0, 0, 0};
  ULONG size = sizeof bytes;
  bool found = PrfQueryProfileData(ini, pk::app_settings, pk::key_lastrun, bytes, &size);
  PrfCloseProfile(ini);
  return found ? last_run_from_bytes(bytes) : 0;
}

bool write_last_run(HAB hab, const std::string& instdir, std::int64_t time) {
  const std::uint32_t value = last_run_stored(time);
  const unsigned char bytes[4] = {
      static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
      static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  HINI ini = PrfOpenProfile(hab, pk::settings_profile_path(instdir).c_str());
  if (ini == 0) return false;
  const bool written =
      PrfWriteProfileData(ini, pk::app_settings, pk::key_lastrun, bytes, sizeof bytes) != FALSE;
  PrfCloseProfile(ini);
  return written;
}
