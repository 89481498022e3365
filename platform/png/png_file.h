// PNG files written from 8-bit pixels: the icons of the installation medium
// (RGBA) and the window layer's screenshots (RGB).
#pragma once
#include <string>

namespace png_file {

enum class layout { rgb = 3, rgba = 4 };  // bytes per pixel

// Writes width x height pixels, rows top to bottom, as a PNG file of that
// layout; false when the file cannot be written or closed.
bool write(const std::string& path, const unsigned char* pixels, int width, int height, layout kind);

}  // namespace png_file
