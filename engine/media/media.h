// Picture and sound information, and descriptions stored into JPEGs.
#pragma once
#include <string>

// DESCSEP, then "[ Resinfo..." text, valid after picture_info returned 0.
extern std::string resinfo_text;

// 0 when resinfo_text holds the information of `name` in the current
// area, 1 when there is none.
int picture_info(const std::string& name);

// Writes `description` into the comment of the JPEG `directory` + `name`.
void store_desc_in_jpeg(const std::string& directory, const std::string& name,
                        const std::string& description);
