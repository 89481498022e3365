// The header blocks the engine writes at the top of an area's files.bbs and
// of an extra directory's, as the end-to-end tests expect them byte for
// byte, and the names a files.bbs lists.
#pragma once
#include <set>
#include <string>

namespace zt {

std::string expected_area_header(const std::string& name, int number, int files,
                                 unsigned long long bytes);

std::string expected_path_header(const std::string& path, int files, unsigned long long bytes);

// The names of the entries of the files.bbs at the Linux path `files_bbs`
// (its file lines; header and continuation lines left out).
std::set<std::string> listed_names(const std::string& files_bbs);

// `text` with each line ended by CR LF, as the engine writes its files.
std::string crlf(const std::string& text);

}  // namespace zt
