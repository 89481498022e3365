// What the engine tells about a run: the notes before the work and the
// summary after it.
#pragma once
#include "engine_state.h"

// The default title, the run-log notes on the virus check and, with
// VERBOSE, the notes on the settings and options in effect.
void run_notes(engine_state& state);

// With VERBOSE, the counts of the run.
void run_summary(const engine_state& state);
