// BMP, PCX and IFF ILBM: a signature and a few fields at fixed offsets.
// Only the signature is checked; a file that ends inside the fields still
// gives a text, its missing bytes read as 0xFF.
#include <cstdint>

#include "byte_stream.h"
#include "header_readers.h"
#include "resinfo.h"

int bmp_info(const std::string& path) {
  byte_stream in;
  if (!in.open(path)) return 1;
  char signature[2];
  if (!read_exact(in, signature, 2) || signature[0] != 'B' || signature[1] != 'M') return 1;
  // Low halves of the 32-bit size fields and low bytes of the others.
  // (The height is read whole for its sign, then cut the same way.)
  in.seek(18);
  const int width = read_u16_le(in);
  // A top-down bitmap stores its height negative; the picture is as high
  // as the magnitude.
  in.seek(22);
  const auto stored_height = static_cast<std::int32_t>(read_u32_le(in));
  const std::uint32_t magnitude = stored_height < 0 ? 0u - static_cast<std::uint32_t>(stored_height)
                                                    : static_cast<std::uint32_t>(stored_height);
  const int height = static_cast<int>(magnitude & 0xFFFF);
  in.seek(28);
  const int bits = static_cast<std::int8_t>(in.get());
  in.seek(30);
  const int compression = static_cast<std::int8_t>(in.get());
  in.close();
  const char* method = compression == 0 ? "none ]"
                       : compression == 1 || compression == 2 ? "RLE ]"
                                                              : "unknown ]";
  set_resinfo("%c[ Resinfo: %d x %d, %d Bit, Compression: %s", descsep(), width, height, bits,
              method);
  return 0;
}

int pcx_info(const std::string& path) {
  byte_stream in;
  if (!in.open(path)) return 1;
  if (in.get() != 10) return 1;
  in.seek(2);
  const int encoding = in.get() & 0xFF;
  const int bits_per_plane = in.get() & 0xFF;
  const std::int32_t x_min = read_u16_le(in);
  const std::int32_t y_min = read_u16_le(in);
  const std::int32_t x_max = read_u16_le(in);
  const std::int32_t y_max = read_u16_le(in);
  in.seek(65);
  const int planes = in.get() & 0xFF;
  in.close();
  // A window whose end lies before its start describes no picture.
  if (x_max < x_min || y_max < y_min) return 1;
  const auto width = static_cast<std::uint32_t>(x_max - x_min + 1);
  const auto height = static_cast<std::uint32_t>(y_max - y_min + 1);
  const char* method = encoding == 0 ? "none ]" : encoding == 1 ? "RLE ]" : "unknown ]";
  set_resinfo("%c[ Resinfo: %u x %u, %d Bit, Compression: %s", descsep(), width, height,
              planes * bits_per_plane, method);
  return 0;
}

static bool read_tag(byte_stream& in, const char* expected) {
  char tag[4];
  return read_exact(in, tag, 4) && std::string(tag, 4) == expected;
}

int iff_info(const std::string& path) {
  byte_stream in;
  if (!in.open(path)) return 1;
  // The bitmap header must be the form's first chunk.
  if (!read_tag(in, "FORM")) return 1;
  in.skip(4);
  if (!read_tag(in, "ILBM") || !read_tag(in, "BMHD")) return 1;
  in.skip(4);
  const unsigned width = read_u16_be(in);
  const unsigned height = read_u16_be(in);
  in.seek(28);
  const int planes = in.get() & 0xFF;
  in.close();
  set_resinfo("%c[ Resinfo: %u x %u, %d Bit ]", descsep(), width, height, planes);
  return 0;
}
