// The characters around a download counter, the same in files.bbs and in
// every list of a run.
#pragma once
#include "engine_settings.h"

struct counter_brackets {
  char left = '[', right = ']';
};

// The BRACKETS setting, with '[' and ']' for a character left empty: a NUL
// would cut the line where the BBS or the reader meets it.
counter_brackets written_brackets(const engine_settings& settings);

// The brackets of files.bbs, which is read back: written_brackets, or '['
// and ']' when both are the same character, since the reader would take
// the first one as the closing one and the counter as 0 with its digits
// as text.
counter_brackets files_bbs_brackets(const engine_settings& settings);
