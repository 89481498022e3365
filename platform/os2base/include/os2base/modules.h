// Shared libraries loaded by module name.
#pragma once
#include <string>
#include "os2base/os2def.h"

// Loads lib<name>.so (name in any letter case, e.g. "STP_RES") from the
// running program's own directory, never from the current directory.
// On failure writes the module name into fail_name (at most fail_len bytes)
// and returns ERROR_MOD_NOT_FOUND.
APIRET DosLoadModule(char* fail_name, ULONG fail_len, PCSZ module_name, HMODULE* module);
// Address of an exported name (ordinals are not used here).
APIRET DosQueryProcAddr(HMODULE module, ULONG ordinal, PCSZ name, void** address);
APIRET DosFreeModule(HMODULE module);

namespace os2 {
// Directory of the running program, with a trailing '/'.
std::string program_directory();
}  // namespace os2
