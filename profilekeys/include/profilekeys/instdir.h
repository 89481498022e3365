// Where the package is installed (INSTDIR of application ZARNO in the user
// profile) and where its settings profile lies there, the same for the
// engine, the converter and the PM programs.
#pragma once
#include <string>

namespace profile_keys {

// The value up to its first NUL, at most instdir_buffer - 1 bytes; a longer
// value is cut, never overrun. false when the key is absent.
bool query_instdir(std::string& instdir);

// ZARNO.INI in the installation directory (DOS form); a trailing '\' of
// `instdir` stays.
std::string settings_profile_path(const std::string& instdir);

}  // namespace profile_keys
