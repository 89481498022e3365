// The anchor block is only a token here: profile calls take it and check it.
#include "os2base/anchor.h"

HAB WinInitialize(ULONG) { return 1; }
BOOL WinTerminate(HAB hab) { return hab != 0 ? TRUE : FALSE; }
