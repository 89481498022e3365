// Writes keys of application ZARNO into ZARNO.INI through the profile
// calls, each in the form the profile key table gives it.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include "cfg_values.h"
#include "os2base/os2def.h"

// Opens the profile at the DOS-form path, writes each of `keys` with its
// bytes from `values` and closes it. A text key is written as a string
// (its text and NUL), a data key as exactly the key's size in bytes.
// false at the first failure (profile not opened, a write refused, a key
// unknown to the table, a value of the wrong size); nothing more is
// written then and nothing is written anywhere else.
bool write_profile_keys(HAB hab, const std::string& profile_path,
                        std::span<const char* const> keys, const stored_values& values);

// The one key of the run-date conversion.
bool write_last_run_key(HAB hab, const std::string& profile_path, std::uint32_t seconds);
