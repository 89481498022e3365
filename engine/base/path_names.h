// Taking DOS-form paths apart. '\' and '/' both separate path parts, so
// every place that looks for a separator or a bare name goes through here.
#pragma once
#include <cstddef>
#include <string_view>

bool is_path_separator(char c);

// Where the bare file name of `path` begins: after its last '\' or '/',
// else after a drive ("D:LIST.BBS"), else 0.
std::size_t file_name_start(std::string_view path);

// The bare file name of `path` ("" when it ends in a separator).
std::string_view file_name_of(std::string_view path);

// What comes before the bare file name: the directory with its separator
// (or the drive), "" for a bare name.
std::string_view directory_part(std::string_view path);

// True when `path` ends in '\' or '/'.
bool ends_in_separator(std::string_view path);
