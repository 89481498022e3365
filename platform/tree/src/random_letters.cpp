/*
 * Draws one kernel random byte per character and maps it onto the alphabet by remainder.
 */
#include "random_letters.h"

#include <sys/random.h>

#include <vector>

namespace os2::detail {

bool random_letters(std::size_t count, std::string& out) {
  static constexpr char letters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::vector<unsigned char> random(count);
  // Fewer bytes than asked for count as failure, before `out` is touched.
  if (getrandom(random.data(), count, 0) != static_cast<ssize_t>(count)) return false;
  out.clear();
  for (unsigned char byte : random) out += letters[byte % (sizeof letters - 1)];
  return true;
}

}  // namespace os2::detail
