// The bytes the editor stores for each key of application ZARNO, in the
// form the key table gives it.
#pragma once
#include <string>

#include "engine_settings.h"
#include "profilekeys/profile_key_table.h"

// For a data key exactly its size in bytes (numbers little-endian, SYSDIR
// its text, a NUL and zeros up to 2048, BRACKETS left, right, NUL, VERSION
// the current letter); for a string key the text without its NUL.
// Empty for a key the editor does not know.
std::string stored_value(const engine_settings& s, const profile_keys::profile_key& key);
