// The configuration error box and the end of the message loop.
#pragma once
#include "pm/os2pm.h"

// Box "Error" with the text and "\nTerminating program !!" (cut to fit
// 2048 bytes), then post_quit. Does not end the program.
void cfg_fatal(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, const char* text);

// Posts WM_QUIT to the window, so the program's message loop ends.
void post_quit(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
