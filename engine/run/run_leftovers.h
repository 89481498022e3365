// What a complete run leaves of a list only packed: the text list of a run
// killed after it finished the list and before it packed it. (Temporaries
// a killed run had in flight are put right from their record when the run
// lock is taken.)
#pragma once
#include "engine_state.h"

// The text lists of the full, new-files and special lists.
void remove_run_leftovers(const engine_state& state);
