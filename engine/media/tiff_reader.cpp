#include <tiffio.h>

#include <cstdarg>
#include <cstdint>

#include "archives.h"
#include "engine_state.h"
#include "gif_tiff_readers.h"
#include "jpeg_scan.h"
#include "resinfo.h"
#include "os2base/drives.h"

namespace {

const char* colour_format(std::uint16_t photometric) {
  switch (photometric) {
    case 0: case 1: return "Grey";
    case 2: return "RGB";
    case 3: return "Indexed";
    case 6: return "YCbCr";
    default: return "Unknown";
  }
}

const char* compression_word(std::uint16_t compression) {
  switch (compression) {
    case 1: return "None";
    case 3: case 4: return "CCITTFAX";
    case 5: return "LZW";
    case 6: return "JPEG";
    case 32766: return "Next";
    case 32771: return "CCITTRLEW";
    case 32773: return "PackBits";
    case 32809: return "Thunderscan";
    default: return "Unknown";
  }
}

// A description of exactly these four bytes is a placeholder, not a text.
bool is_placeholder(const char* text) { return std::string(text) == "\xF7\xFF\xEB\xF8"; }

// libtiff reports what it dislikes in a file on standard error, which in a
// nightly run ends up in the sysop's mail for every damaged upload. A
// picture that yields no information is handled by the caller already, so
// its complaints are dropped.
void say_nothing(const char*, const char*, va_list) {}
void say_nothing_ext(thandle_t, const char*, const char*, va_list) {}

void silence_libtiff() {
  static const bool silenced = [] {
    TIFFSetWarningHandler(say_nothing);
    TIFFSetErrorHandler(say_nothing);
    TIFFSetWarningHandlerExt(say_nothing_ext);
    TIFFSetErrorHandlerExt(say_nothing_ext);
    return true;
  }();
  (void)silenced;
}

}  // namespace

int tiff_info(const std::string& path, bool comment_mode) {
  silence_libtiff();
  TIFF* tiff = TIFFOpen(os2::to_linux(path).c_str(), "r");
  if (tiff == nullptr) return 1;
  // Left as they are when a tag is absent.
  std::uint32_t width = 0, height = 0;
  std::uint16_t bits_per_sample = 0, samples_per_pixel = 0;
  std::uint16_t photometric = 0xFFFF, compression = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits_per_sample);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples_per_pixel);
  TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
  TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
  const int bits = bits_per_sample * samples_per_pixel;
  comment_text.clear();
  const char* description = nullptr;
  if (TIFFGetField(tiff, TIFFTAG_IMAGEDESCRIPTION, &description) == 1 && description != nullptr &&
      *description != '\0' && !is_placeholder(description)) {
    comment_text = std::string(description).substr(0, comment_text_limit);
  }
  TIFFClose(tiff);
  if (!comment_mode) {
    set_resinfo("%c[ Resinfo: %ld x %ld, %d bit, Colorformat: %s, Compression: %s ]", descsep(),
                static_cast<long>(width), static_cast<long>(height), bits,
                colour_format(photometric), compression_word(compression));
    return 0;
  }
  if (comment_text.empty()) return 1;
  extracted_desc = filter_picture_comment(comment_text, engine().settings.DESCSEP);
  return 0;
}
