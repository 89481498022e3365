// The header blocks the engine writes at the top of an area's files.bbs and
// of an extra directory's, as the end-to-end tests expect them byte for
// byte.
#pragma once
#include <string>

namespace zt {

std::string expected_area_header(const std::string& name, int number, int files,
                                 unsigned long long bytes);

std::string expected_path_header(const std::string& path, int files, unsigned long long bytes);

}  // namespace zt
