// Any list file of -P @file: every line a directory, '#' lines comments,
// long lines taken in pieces.
#include "engine_state.h"
#include "extra_dirs.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine_state& state = engine();
  state = engine_state{};
  read_path_file(fuzz::put_file("dirs.lst", fuzz::as_text(data, size)));
  for (const std::string& directory : state.extra_dirs) {
    fuzz::check(!directory.empty() && directory[0] != '#', "empty line or comment taken");
    fuzz::check(directory.size() <= 254, "directory longer than a line piece");
    fuzz::check(directory.find('/') == std::string::npos, "'/' left in a directory");
    fuzz::check(directory.find('\n') == std::string::npos, "line end in a directory");
  }
  return 0;
}
