// Work directories named as the temporaries of this layer's replacement
// are (see file_replacement.h), for work whose result takes a file's
// place only when it is complete.
#pragma once
#include <string>
#include <string_view>

namespace os2 {

// Creates a new, empty directory beside `dos_target`, named as an
// unfinished replacement of it is and kept in the record of temporaries in
// flight (tree/temp_record.h) where the program keeps one, so that what
// a killed run left of it is removed by the next. Its DOS path, or ""
// (with the file error set) when it cannot be created.
std::string make_twin_dir(std::string_view dos_target);

}  // namespace os2
