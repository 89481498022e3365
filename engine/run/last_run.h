// LASTRUN: the start time of the last completed run, 4 bytes in ZARNO.INI.
#pragma once
#include <cstdint>
#include <string>
#include "os2base/os2def.h"

// The stored value, 0 when absent. The 4 bytes are taken as an unsigned
// count, so that times after 2038 read back as written.
std::int64_t read_last_run(HAB hab, const std::string& instdir);

// Stores `time` as 4 bytes (clamped to what they hold). false when the
// profile cannot be written (os2::last_profile_fault() says why).
bool write_last_run(HAB hab, const std::string& instdir, std::int64_t time);

// The 4 stored bytes for a time, and back.
std::uint32_t last_run_stored(std::int64_t time);
std::int64_t last_run_from_bytes(const unsigned char bytes[4]);
