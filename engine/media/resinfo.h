// Writing the information text of one file into resinfo_text.
#pragma once
#include <string>

// resinfo_text = the printf-style text; the formats begin with "%c" for
// DESCSEP, which the caller passes like any other value.
void set_resinfo(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The profile's DESCSEP character as a printf argument.
int descsep();
