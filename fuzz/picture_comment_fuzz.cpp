// Any JPEG, GIF or TIFF (the first input byte picks the kind) whose comment
// becomes a new file's description: only printable text and DESCSEP come
// out, and the work copy is gone afterwards.
#include <array>

#include "archives.h"
#include "work_dir.h"
#include "picture_comments.h"
#include "os2base/files.h"
#include "support/byte_source.h"
#include "support/engine_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::byte_source in(data, size);
  const std::uint8_t kind = in.byte() % 3;
  const char descsep = static_cast<char>(in.byte());
  fuzz::engine_in_scratch(descsep);
  const std::string name = kind == 0 ? "PIC.JPG" : kind == 1 ? "PIC.GIF" : "PIC.TIF";
  fuzz::put_file(name, in.rest());
  fuzz::check(enter_work_dir(), "cannot enter the work directory");
  const int result = kind == 0   ? jpeg_comment_desc(name)
                     : kind == 1 ? gif_comment_desc(name)
                                 : tiff_comment_desc(name);
  fuzz::check(!os2::query_file_info(work_copy_path(name)).exists, "work copy left behind");
  if (kind == 0 ? result != jpeg_desc_found : result != 0) return 0;
  fuzz::check(!extracted_desc.empty(), "found an empty description");
  for (char c : extracted_desc) {
    if (c == descsep) continue;
    fuzz::check(c >= 0x20 && c <= 0x7E, "unprintable character in a description");
  }
  return 0;
}
