// What a program killed while it replaced a file leaves beside it: the
// temporaries of this layer's replacement (see replacement_temporary_of in
// files.h), and work directories named the same way. A later run, sure
// that no other run is working, removes them.
#pragma once
#include <string>
#include <string_view>

namespace os2 {

// Creates a new, empty directory beside `dos_target`, named as an
// unfinished replacement of it is, for work whose result takes the
// target's place only when it is complete. Its DOS path, or "" (with the
// file error set) when it cannot be created.
std::string make_twin_dir(std::string_view dos_target);

// Puts right what a killed replacement of `dos_target` left: a copy in
// place that was not finished is finished (finish_interrupted_replacement),
// and unfinished replacements, files and directories with all they hold,
// are removed (links are removed, never followed). The number removed.
int remove_temp_twins(std::string_view dos_target);

class directory_snapshot;
// The same, taking the names to look at from `listing` instead of reading
// the directory once more when `listing` is of the directory the
// replacements of `dos_target` are made in (its links followed). It must
// have been taken after a killed run could have left anything there: by a
// run that holds the run lock.
int remove_temp_twins(std::string_view dos_target, const directory_snapshot& listing);

}  // namespace os2
