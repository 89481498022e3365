// Names nobody can foresee, for the temporaries this layer makes.
#pragma once
#include <cstddef>
#include <string>

namespace os2::detail {

// `count` letters and digits drawn at random into `out`. false, with errno
// set, when the kernel gives no randomness.
bool random_letters(std::size_t count, std::string& out);

}  // namespace os2::detail
