/*
 * Picks a header reader by the file's name and lets it put the information text into resinfo_text.
 * The result is 0 when there is a text and 1 when there is none, also for a missing file or a name
 * that matches no reader. The JPEG branch formats its text here, from the size and component count
 * that the scan leaves in jpeg_info.
 */
#include "console_util.h"
#include "engine_state.h"
#include "gif_tiff_readers.h"
#include "header_readers.h"
#include "jpeg_scan.h"
#include "media.h"
#include "resinfo.h"
#include "os2base/files.h"

namespace {

const char* jpeg_colour_word(int components) {
  switch (components) {
    case 1: return "Gray";
    case 3: return "RGB";
    case 4: return "CMYK";
    default: return "";
  }
}

int jpeg_step(const std::string& path) {
  // The scan collects comments in comment_text, so an earlier picture's text is cleared first.
  comment_text.clear();
  jpeg_info& info = run_jpeg_info();
  if (!info.stream.open(path)) return 1;
  const int found = scan_jpeg(info);
  // The jpeg_info outlives this call, so its stream is closed before the result is looked at,
  // after a failed scan too.
  info.stream.close();
  if (found == 0) return 1;
  set_resinfo("%c[ Resinfo: %u x %u %s ]", descsep(), static_cast<unsigned>(info.width),
              static_cast<unsigned>(info.height), jpeg_colour_word(info.components));
  return 0;
}

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

int picture_info(const std::string& name) {
  engine_state& state = engine();
  if (state.settings.VERBOSE) spin_step();
  std::string upper;
  upcase_copy(name, upper);
  const std::string path = state.area.area_path + upper;
  const os2::file_status status = os2::query_file_info(path);
  if (!status.exists || !status.is_regular) return 1;  // a FIFO would never end
  // Anywhere in the name, in this order: PICS.GIF.ZIP goes to the GIF reader.
  if (contains(upper, ".GIF")) return gif_info(path, false);
  if (contains(upper, ".PCX")) return pcx_info(path);
  if (contains(upper, ".MOD")) return mod_info(path);
  if (contains(upper, ".TGA")) return tga_info(path);
  if (contains(upper, ".BMP") || contains(upper, ".RLE")) return bmp_info(path);
  if (contains(upper, ".TIF")) return tiff_info(path, false);
  // ".JPEG" does not contain ".JPG", so photo.jpeg falls through to 1.
  if (contains(upper, ".JPG")) return jpeg_step(path);
  if (contains(upper, ".LBM") || contains(upper, ".IFF")) return iff_info(path);
  if (contains(upper, ".WAV")) return wav_info(path);
  return 1;
}
