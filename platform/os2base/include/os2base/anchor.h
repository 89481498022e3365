// The anchor block that profile calls (and PM calls) take.
#pragma once
#include "os2base/os2def.h"

// Returns a non-zero anchor block; 0 only on failure.
HAB WinInitialize(ULONG options);
// Releases it; TRUE (1) on success.
BOOL WinTerminate(HAB hab);
