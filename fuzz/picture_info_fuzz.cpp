// Any file given to the picture and sound information of its kind (the
// first input byte picks the kind through the file name, as the engine
// picks it): BMP, RLE, PCX, IFF/LBM, WAV, TGA, MOD, GIF, TIFF and JPEG.
#include <array>

#include "media.h"
#include "support/byte_source.h"
#include "support/engine_scratch.h"

namespace {

const std::array<const char*, 10> names = {"PIC.BMP", "PIC.RLE", "PIC.PCX", "PIC.LBM", "SND.WAV",
                                           "PIC.TGA", "SND.MOD", "PIC.GIF", "PIC.TIF", "PIC.JPG"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::byte_source in(data, size);
  const std::string name = names[in.byte() % names.size()];
  const char descsep = '|';
  fuzz::engine_in_scratch(descsep);
  fuzz::put_file(name, in.rest());
  resinfo_text = "unchanged";
  if (picture_info(name) != 0) {
    fuzz::check(resinfo_text == "unchanged", "a failed reader changed the text");
    return 0;
  }
  // The text goes into a files.bbs line behind DESCSEP.
  fuzz::check(resinfo_text.rfind(std::string(1, descsep) + "[ Resinfo", 0) == 0,
              "information text without its start");
  for (std::size_t at = 1; at < resinfo_text.size(); ++at) {
    const auto c = static_cast<unsigned char>(resinfo_text[at]);
    fuzz::check(c >= 0x20 && c != 0x7F, "control character in the information text");
  }
  return 0;
}
