// The characters around a download counter in the lists, and in files.bbs
// unless the reader could not read them back there (files_bbs_brackets).
#pragma once
#include "engine_settings.h"

struct counter_brackets {
  char left = '[', right = ']';
};

// The BRACKETS setting, with '[' and ']' for a character left empty: a NUL
// would cut the line where the BBS or the reader meets it.
counter_brackets written_brackets(const engine_settings& settings);

