// Descriptions taken from the comments stored in pictures.
#pragma once
#include <string>

// Results of jpeg_comment_desc.
inline constexpr int jpeg_desc_found = 0;
inline constexpr int jpeg_desc_no_comment = 10;
inline constexpr int jpeg_desc_comments_off = 21;
inline constexpr int jpeg_desc_cannot_open = 22;
inline constexpr int jpeg_desc_not_usable = 23;

// Each reads the comment of the picture `name` (relative to the current
// directory, or a full path), leaves it in extracted_desc with its lines
// joined by DESCSEP, and ends with clean_work_dir(name), which deletes the
// file. jpeg_comment_desc returns one of the codes above; gif_comment_desc
// and tiff_comment_desc return 0 when a description is in extracted_desc,
// 1 when there is none.
int jpeg_comment_desc(const std::string& name);
int gif_comment_desc(const std::string& name);
int tiff_comment_desc(const std::string& name);
