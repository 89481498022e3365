// GIF and TIFF through giflib and libtiff.
//
// Info mode (comment_mode false): 0 = the information text is in
// resinfo_text, 1 = none. Comment mode: 0 = the picture's filtered comment
// is in extracted_desc (possibly empty), 1 = the file is unusable or a
// TIFF has no description. Library failures are reported on the error
// stream by the libraries' own messages.
#pragma once
#include <string>

int gif_info(const std::string& path, bool comment_mode);
int tiff_info(const std::string& path, bool comment_mode);

// The filter the GIF and TIFF comments share: from "CREATOR" or
// "VT-Compress" to the end of its line is dropped, a line feed becomes
// DESCSEP, and only printable ASCII is kept.
std::string filter_picture_comment(const std::string& text, char descsep);
