// TIFF files for the media tests, written by libtiff itself.
#pragma once
#include <tiffio.h>

#include <cstdint>
#include <string>
#include <vector>

namespace media_fixture {

// The defaults describe a 64 x 32 RGB picture, so a test sets only the fields it cares about. The
// bits value is also used as a shift count and has to stay below 32.
struct tiff_fields {
  std::uint32_t width = 64, height = 32;
  std::uint16_t bits = 8, samples = 3, photometric = PHOTOMETRIC_RGB;
  std::uint16_t compression = COMPRESSION_NONE;
  const char* description = nullptr;
};

// Writes a blank picture with these fields to a Linux path. false on failure.
inline bool write_tiff(const std::string& linux_path, const tiff_fields& f) {
  TIFF* tiff = TIFFOpen(linux_path.c_str(), "w");
  if (tiff == nullptr) return false;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, f.width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, f.height);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, f.bits);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, f.samples);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, f.photometric);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, f.compression);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, f.height);
  // One entry for each possible sample value, 256 for 8 bits. libtiff takes this count from the
  // bits-per-sample tag, so that tag must be set before the colour map.
  std::vector<std::uint16_t> map(1u << f.bits, 0);
  if (f.photometric == PHOTOMETRIC_PALETTE) {
    TIFFSetField(tiff, TIFFTAG_COLORMAP, map.data(), map.data(), map.data());
  }
  if (f.description) TIFFSetField(tiff, TIFFTAG_IMAGEDESCRIPTION, f.description);
  // The division rounds down, hence the extra byte: 10 one-bit pixels need 2 bytes, and 10 / 8
  // gives 1.
  std::vector<unsigned char> row(f.width * f.samples * f.bits / 8 + 1, 0);
  bool ok = true;
  // After a failed row nothing more is written, but the file is still closed below.
  for (std::uint32_t y = 0; y < f.height; ++y) ok = ok && TIFFWriteScanline(tiff, row.data(), y, 0) == 1;
  TIFFClose(tiff);
  return ok;
}

}  // namespace media_fixture
