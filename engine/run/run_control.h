// The engine's run from start to end: lock, settings, options, the phases
// in their fixed order, LASTRUN and the summary.
#pragma once
#include "os2base/os2def.h"

// Runs the engine with the program's arguments; never returns (every end
// goes through terminate_run).
[[noreturn]] void run_engine(int argc, char** argv);

// The anchor block of this run, for the profile calls.
HAB anchor_block();
