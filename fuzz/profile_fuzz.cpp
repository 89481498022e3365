// Any text taken as a profile: what parses prints back into a text that
// parses to the same applications, keys and values, and prints the same.
#include "profile_format.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace os2::detail;
  profile_entries first;
  std::string message;
  if (!parse_profile(fuzz::as_text(data, size), first, message)) {
    fuzz::check(!message.empty(), "refused without a message");
    return 0;
  }
  const std::string printed = print_profile(first);
  profile_entries second;
  fuzz::check(parse_profile(printed, second, message), "printed profile does not parse: " + message);
  fuzz::check(second.apps == first.apps, "printed profile reads back different");
  fuzz::check(print_profile(second) == printed, "printing twice differs");
  return 0;
}
