// The header block the engine writes at the top of an area's files.bbs, as
// the end-to-end tests expect it byte for byte.
#pragma once
#include <string>

namespace zt {

std::string expected_area_header(const std::string& name, int number, int files,
                                 unsigned long long bytes);

}  // namespace zt
