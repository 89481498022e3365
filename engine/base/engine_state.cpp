/*
 * Keeps the run's one state, built on first use, and runs the closing step, if set, before
 * exiting.
 */
#include "engine_state.h"

#include <cstdio>
#include <cstdlib>

namespace {
void (*run_closing)() = nullptr;
}  // namespace

engine_state& engine() {
  static engine_state state;
  return state;
}

void set_run_closing(void (*closing)()) { run_closing = closing; }

[[noreturn]] void terminate_run(int code) {
  if (run_closing != nullptr) run_closing();
  std::fflush(stdout);
  std::exit(code);
}
