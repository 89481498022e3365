// The two configuration texts of stp_res that the shared profile reader
// needs in all three PM programs. Kept apart from stp_res.h because the
// run shell and the comment editor also link their own language library,
// whose functions share names (but not arguments) with the rest of stp_res.
#pragma once
#include "pm/os2pm.h"

extern "C" {

// "Broken configfile -> VERSION doesn't exist !!\n" into out, and with
// strict 0 the sentence that the configuration starts from scratch.
// out must hold 107 bytes.
void broken_cfg(PSZ out, LONG strict);  // 9
// "Incompatible configfile:..." naming the expected letter, then the found
// one (low byte of each value); with strict 0 a closing sentence that some
// settings may miss. out must hold 109 bytes.
void incompat_cfg(PSZ out, ULONG found_version, ULONG expected_version, LONG strict);  // 10
// Our own: where a profile cannot be read, "Error in <file>, line <n>" for
// a line above 0, else "Can't read <file>", into out, which holds
// STP_PLACE_TEXT_SIZE bytes (a longer text is cut); the number of
// characters.
LONG bad_cfg(PSZ out, PCSZ file, LONG line);

}  // extern "C"

constexpr ULONG STP_CFG_TEXT_SIZE = 128;  // enough for either text in either build
constexpr ULONG STP_PLACE_TEXT_SIZE = 1024;
