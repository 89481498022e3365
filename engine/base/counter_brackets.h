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
// and ']' (with a right BRACKETS character '[': '(' and ')') when the
// reader would take the opening one for the closing one and read the
// counter as 0 with its digits as text: two equal characters, or an empty
// left one beside a right '['.
counter_brackets files_bbs_brackets(const engine_settings& settings);
