#include "engine_state.h"

engine_state& engine() {
  static engine_state state;
  return state;
}
