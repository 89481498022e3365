// Picture and sound information, and descriptions stored into JPEGs.
#pragma once
#include <string>

// DESCSEP, then the "[ Resinfo..." text; valid after picture_info returned 0.
extern std::string resinfo_text;

// 0 when resinfo_text holds the information of `name` (a bare name) in the
// current area, 1 when there is none; a failure leaves resinfo_text as it
// was. The reader is chosen by the extension found anywhere in the name.
int picture_info(const std::string& name);

// Writes `description` (up to its "[ Resinfo" line) as the comment of the
// JPEG `directory` + `name` when it has none, or always with -J, and gives
// the file back its last-write time. A file that is no JPEG stays as it is.
void store_desc_in_jpeg(const std::string& directory, const std::string& name,
                        const std::string& description);
