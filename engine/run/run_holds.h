// The directories a run writes in besides its areas, held (see
// tree/held_directory.h) from the checks at its start to its end, so that
// what the checks looked at is what the run writes into.
#pragma once
#include "engine_state.h"

// Holds BAD_DEST, the directories of the lists, their archives and
// backups, of the board list and the statistic, TMP and the work
// directory. One that cannot be held (missing, or reached through a link
// the rule refuses) is left to be found, or not, by name as before.
void hold_run_directories(engine_state& state);
