// Screenshots as PNG files (8-bit RGB, rows top to bottom).
#pragma once
#include <string>

namespace zpm {

bool write_png(const std::string& path, const unsigned char* rgb, int w, int h);

}  // namespace zpm
