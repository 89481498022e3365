// Any file_id.diz or desc.sdi read into a description, line by line as the
// description finder reads it, under any DESCSEP.
#include "desc_text.h"
#include "os2base/text_files.h"
#include "support/byte_source.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::byte_source in(data, size);
  const char descsep = static_cast<char>(in.byte());
  const std::string path = fuzz::put_file("file_id.diz", in.rest());

  os2::line_reader reader;
  fuzz::check(reader.open(path), "cannot open the written description file");
  desc_text_builder text(descsep);
  std::string line;
  while (reader.next(line) && text.add_line(line)) {
  }
  const std::string description = text.result();
  // The text with its separators, and the "_" and separator in front of
  // several lines.
  fuzz::check(description.size() <= desc_text_limit + 2, "description beyond its limit");
  for (char c : description) {
    if (c == descsep) continue;
    fuzz::check(c != '\0' && c != '\n', "NUL or line end in a description");
  }
  return 0;
}
