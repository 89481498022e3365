// Any file taken as a JPEG by the comment rewrite and by the comment
// editor's reader: a rewrite that succeeds on a file the reader takes gives
// a file the reader takes, and rewriting the result with the same text
// gives the same bytes.
#include "jpeg_comment_reader.h"
#include "jpeg_comment_rewrite.h"
#include "os2base/files.h"
#include "support/byte_source.h"
#include "support/fuzz_support.h"

namespace {

std::string contents(const std::string& path) {
  std::string bytes;
  fuzz::check(os2::read_file(path, bytes), "cannot read " + path);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::byte_source in(data, size);
  const std::string text(in.take(in.byte()));
  const std::string input = fuzz::put_file("in.jpg", in.rest());
  const std::string once = fuzz::scratch_dos_dir() + "once.jpg";
  const std::string twice = fuzz::scratch_dos_dir() + "twice.jpg";
  os2::delete_file(once);
  os2::delete_file(twice);

  std::string comment;
  const bool readable = read_jpeg_comment(input, comment) == jpeg_segment_error::none;
  fuzz::check(comment.size() <= editor_comment_limit, "comment beyond the editor's buffer");

  jpeg_segment_error why = jpeg_segment_error::none;
  if (write_jpeg_comment(input, once, text, &why) != 0) {
    fuzz::check(why != jpeg_segment_error::none, "failed rewrite without a reason");
    fuzz::check(!os2::query_file_info(once).exists, "failed rewrite left an output");
    return 0;
  }
  const std::string first = contents(once);
  // What follows the frame header is copied as it is: only a picture the
  // reader takes whole must stay readable.
  const jpeg_segment_error read_back = read_jpeg_comment(once, comment);
  fuzz::check(!readable || read_back == jpeg_segment_error::none,
              "the rewritten file cannot be read: error " + std::to_string(int(read_back)));
  fuzz::check(write_jpeg_comment(once, twice, text, &why) == 0, "the rewritten file cannot be rewritten");
  fuzz::check(contents(twice) == first, "rewriting twice changed the file");
  return 0;
}
