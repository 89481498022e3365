// The template profile ZARNO.INI of the installation medium: every setting
// key at a default a new installation can start from.
#pragma once
#include <string>

namespace medium {

// The bytes a key of application ZARNO holds in the template, in the form
// the key table gives it; false for a key without a default.
bool template_value(const char* key, std::string& bytes);

// Writes VERSION and every setting key into the profile at the Linux path.
// false when a key has no default or the profile cannot be written.
bool write_template_profile(const std::string& linux_path);

}  // namespace medium
