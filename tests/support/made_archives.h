// Archives made by the real tools, for tests whose uploads must be sound.
#pragma once
#include <string>

namespace zt {

// The bytes of a zip archive, made by the zip tool, holding one file
// `name` with `content`; "" when the tool failed.
std::string zip_of(const std::string& name, const std::string& content);

}  // namespace zt
