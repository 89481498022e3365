// Work files in a directory others may write too (a shared TMP).
#pragma once
#include <string>
#include <string_view>

namespace os2 {

// Creates a new file in `dos_dir` holding exactly `bytes`, under a name
// nobody can foresee (`stem`, six random characters, `suffix`), created
// exclusively and readable by this user alone, so that nothing another
// user put there in advance (a link, a file) is ever written. Its DOS path
// goes to `made`. false, with nothing left behind, when the directory is
// empty, unmapped or the file cannot be written.
bool write_private_temp(std::string_view dos_dir, std::string_view stem, std::string_view suffix,
                        std::string_view bytes, std::string& made);

}  // namespace os2
