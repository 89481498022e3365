// The temporary twins of a file: what this layer writes beside a file
// before it takes the file's place, named "." + the file's name + "." + six
// letters or digits. A program killed in the middle leaves them behind;
// a later run recognises them by that name and removes them.
#pragma once
#include <string>
#include <string_view>

namespace os2 {

// True when `name` (a bare file name) is a twin of a file called
// `target_name`; letter case does not count.
bool is_temp_twin(std::string_view name, std::string_view target_name);

// Creates a new, empty directory that is a twin of `dos_target`, for work
// whose result takes the target's place only when it is complete. Its DOS
// path, or "" (with the file error set) when it cannot be created.
std::string make_twin_dir(std::string_view dos_target);

// Removes every twin of `dos_target` beside it, files and directories with
// all they hold (links are removed, never followed). The number removed.
int remove_temp_twins(std::string_view dos_target);

}  // namespace os2
