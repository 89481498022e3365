// TGA: no signature, only the 18-byte header.
#include <cstdint>

#include "byte_stream.h"
#include "header_readers.h"
#include "resinfo.h"
#include "tga_header.h"

// The fields are assigned only after all 18 bytes have been read, so a file that is too short
// leaves the header as it was.
bool tga_read_header(byte_stream& in, tga_header& header) {
  std::uint8_t raw[18];
  for (std::uint8_t& byte : raw) {
    const int c = in.get();
    if (c < 0) return false;
    byte = static_cast<std::uint8_t>(c);
  }
  // Low byte first: 0x80 and 0x02 give 0x80 + 0x200 = 640.
  auto le16 = [&raw](int at) { return static_cast<std::uint16_t>(raw[at] | raw[at + 1] << 8); };
  header.id_length = raw[0];
  header.colormap_type = raw[1];
  header.image_type = raw[2];
  header.colormap_origin = le16(3);
  header.colormap_length = le16(5);
  header.colormap_entry_size = raw[7];
  header.x_origin = le16(8);
  header.y_origin = le16(10);
  header.width = le16(12);
  header.height = le16(14);
  header.pixel_depth = raw[16];
  // The last byte is split by bits: 0x20 sets origin_top to 1 and leaves the other three at 0.
  header.attribute_bits = raw[17] & 0x0F;
  header.origin_right = (raw[17] >> 4) & 1;
  header.origin_top = (raw[17] >> 5) & 1;
  header.interleave = (raw[17] >> 6) & 3;
  // The result stays true even when the file ends inside the ID, since the header is complete by
  // then.
  in.skip(header.id_length);  // the image ID field
  return true;
}

static const char* tga_colour_word(int image_type) {
  switch (image_type) {
    case 0: case 1: case 9: case 32: case 33: return "normal";
    case 2: case 10: return "RGB";
    case 3: case 11: return "mono";
    default: return "unknown";
  }
}

int tga_info(const std::string& path) {
  byte_stream in;
  if (!in.open(path)) return 1;
  tga_header header;
  // A file too short for its header is not a TGA: no information, and the
  // run goes on.
  if (!tga_read_header(in, header)) return 1;
  in.close();
  // Decided by range, apart from the colour word: 0 to 8, 9 to 31, and above. Type 5 therefore
  // gives "unknown" as colour but "none" as compression.
  const char* compression =
      header.image_type <= 8 ? "none" : header.image_type <= 31 ? "RLE" : "unknown";
  set_resinfo("%c[ Resinfo: %u x %u, %d Bit, %s, Compression: %s ]", descsep(),
              unsigned{header.width}, unsigned{header.height}, int{header.pixel_depth},
              tga_colour_word(header.image_type), compression);
  return 0;
}
