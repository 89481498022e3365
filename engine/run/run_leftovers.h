// What a killed run leaves behind: the temporary twins of the files it was
// replacing, a list archive it had moved aside, a text list it had not yet
// packed. A later run, holding the run lock, recognises them as its own
// and puts things right before it writes anything.
#pragma once
#include "current_area.h"
#include "engine_state.h"

// The lists, their archives and backups, the statistic and the board list.
void remove_run_leftovers(const engine_state& state);

// The area's files.bbs and its backup.
void remove_area_leftovers(const current_area& area);
