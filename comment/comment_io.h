// Loading the current file's comment into the main dialog and saving the
// edited text back into a JPEG.
#pragma once
#include <string>

#include "pm/os2pm.h"

// Shows the comment of the current file in the main dialog.
void load_comment(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

// Writes the comment field's text into target as its only comment, with
// the picture of the file named in field 104.
void save_comment(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2, const std::string& target);

// The fatal JPEG box, then the end of the program with exit code 5.
[[noreturn]] void jpeg_fatal(const char* message);

// The comment as it is stored: the creator line first unless the text
// already holds "CREATOR", the whole cut to the comment buffer.
std::string with_creator_line(const std::string& text);
