#include "engine_state.h"

engine_state& engine() {
  static engine_state state;
  return state;
}

// Stand-in until run control owns the end of a run.
#include <cstdlib>
[[noreturn]] void terminate_run(int code) { std::exit(code); }
