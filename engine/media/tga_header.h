// The 18-byte header of a TGA file.
#pragma once
#include <cstdint>

class byte_stream;

struct tga_header {
  std::uint8_t id_length = 0;      // length of the image ID field after it
  std::uint8_t colormap_type = 0;
  std::uint8_t image_type = 0;     // decides the colour and compression words
  std::uint16_t colormap_origin = 0;
  std::uint16_t colormap_length = 0;
  std::uint8_t colormap_entry_size = 0;
  std::uint16_t x_origin = 0;
  std::uint16_t y_origin = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::uint8_t pixel_depth = 0;    // bits per pixel
  std::uint8_t attribute_bits = 0; // descriptor bits 0-3
  std::uint8_t origin_right = 0;   // bit 4
  std::uint8_t origin_top = 0;     // bit 5
  std::uint8_t interleave = 0;     // bits 6-7
};

// Fills `header` from the current position and passes over the image ID
// field. false when the file ends inside the 18 header bytes.
bool tga_read_header(byte_stream& in, tga_header& header);
