// File names as the DOS side sees them.
//
// A BBS moved from OS/2 keeps its files.bbs, lists and logs in code page
// 850, while the names of its files on disk became UTF-8 in the move. One
// mapping joins the two for every program: a name on disk that is valid
// UTF-8 and can be written in code page 850 is seen in code page 850; any
// other name (ASCII, no valid UTF-8, a character the code page lacks) is
// seen as its bytes. Lookups by name (drives.h) accept either form and
// ignore the case of code page 850 letters, as OS/2's file systems did.
#pragma once
#include <string>
#include <string_view>

namespace os2 {

// True when every byte is ASCII: such a name is its own DOS form and never
// costs more than this look at its bytes.
bool is_ascii(std::string_view name);

// The DOS form of the name `disk_name` when it differs from the name
// itself; false (with `dos` unchanged) when the name is its own DOS form.
bool other_dos_form(std::string_view disk_name, std::string& dos);

// The DOS form of one name on disk.
std::string dos_form(std::string_view disk_name);

// A path with every component in its DOS form ('\' and '/' separate).
std::string dos_path_form(std::string_view path);

// The name on disk for a DOS-side name that no file has yet: a name that
// is no valid UTF-8 is code page 850 and is made in UTF-8; any other is
// made as it is. So a name made by the DOS side is listed back to it as it
// was given.
std::string disk_name_to_create(std::string_view dos_name);

// `dos_name` with every letter of code page 850 that has an upper-case
// form upper-cased (ASCII included): names with equal keys are the same
// name to a lookup that ignores case.
std::string dos_case_key(std::string_view dos_name);

}  // namespace os2
