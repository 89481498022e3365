// Console output and input.
#pragma once
#include <string_view>
#include "os2base/os2def.h"

// Writes `length` bytes to handle 1 or 2 at once, unbuffered, as they are.
// Returns NO_ERROR, or ERROR_INVALID_HANDLE / ERROR_GEN_FAILURE.
APIRET DosWrite(HFILE handle, const void* buffer, ULONG length, ULONG* written);

// A beep on the terminal (BEL) when standard output is one; else nothing.
APIRET DosBeep(ULONG frequency, ULONG duration_ms);

namespace os2 {

// Writes `text` to handle 1 or 2, whole, unbuffered.
void console_write(HFILE handle, std::string_view text);

// true when standard input is a terminal.
bool console_is_interactive();

// Reads one key from the terminal without echo and returns it; returns -1
// at once when standard input is not a terminal.
int read_key_no_echo();

}  // namespace os2
