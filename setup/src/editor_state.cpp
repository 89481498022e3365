#include "editor_state.h"

editor_state& editor() {
  static editor_state state;
  return state;
}

void editor_reset() {
  editor() = editor_state{};
  pm_program_reset(znsetup_constants);
}
